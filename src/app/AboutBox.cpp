/*
 * Builds a fixed-size dialog from hand-placed widgets and fills in its wording as a separate step.
 * The constructor creates the widgets first and calls FormCreate last, since ApplyLanguage sets
 * text on the labels and the button. ApplyLanguage creates nothing, so it can run again to change
 * the wording of a box that already exists.
 */
#include "app/AboutBox.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "app/ProgramName.h"
#include "platform/FormControls.h"

namespace solvane {

namespace {

QLabel* LabelAt(QWidget* parent, const char* name, int left, int top) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->move(left, top);
  return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName("AboutBox");
  setFixedSize(278, 182);
  // Created before its siblings, so they stack above it and stay visible inside its area.
  Bevel1 = new QFrame(this);
  Bevel1->setObjectName("Bevel1");
  Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Bevel1->setGeometry(8, 7, 265, 169);
  ProgramIcon = LabelAt(this, "ProgramIcon", 24, 28);
  ProgramIcon->setFixedSize(32, 32);
  ProgramIcon->setPixmap(QIcon(":/icons/solvane.svg").pixmap(32, 32));
  Label1 = LabelAt(this, "Label1", 73, 30);
  LabelVersion = LabelAt(this, "LabelVersion", 73, 56);
  LabelCopyright = LabelAt(this, "LabelCopyright", 73, 106);
  OKButton = new QPushButton(this);
  OKButton->setObjectName("OKButton");
  OKButton->setGeometry(107, 136, 75, 25);
  OKButton->setDefault(true);
  // Enter and Escape both close the box; it reports no choice.
  connect(OKButton, &QPushButton::clicked, this, &QDialog::reject);
  FormCreate();
}

void TAboutBox::FormCreate() { ApplyLanguage(); }

void TAboutBox::ApplyLanguage() {
  setWindowTitle(Pick(" About", " О программе"));
  Label1->setText(Pick(ProgramName, ProgramName));
  LabelVersion->setText(Pick("Version 0.07 ( January 2007 )", "Версия 0.07 ( Январь 2007 )"));
  LabelCopyright->setText(
      Pick("Copyright \u00A9 2026 The Solvane team", "\u00A9 2026 Команда Солване"));
  OKButton->setText(Pick("OK", "OK"));
  // No layout manages these labels, so each must be resized to its new text or a longer wording
  // would be cut off.
  for (QLabel* label : {Label1, LabelVersion, LabelCopyright}) label->adjustSize();
}

}  // namespace solvane
