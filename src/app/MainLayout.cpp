// The main window's layout: the left panel's controls follow its size, the
// splitter keeps the panel in bounds, the hint line of the status bar.

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <algorithm>

#include "app/MainForm.h"
#include "library/Shelf.h"
#include "platform/Dialogs.h"
#include "platform/ListBox.h"
#include "platform/Panel.h"
#include "platform/SystemFacts.h"
#include "view/SuperRichEdit.h"

namespace solvane {

namespace {

constexpr int kMinPanelWidth = 136;
constexpr int kMaxPanelWidth = 499;

}  // namespace

void TMainForm::PanelLeftResize() {
  int width = PanelLeft->width();
  ListBoxBook->resize(width - 72, ListBoxBook->height());
  ListBoxCh->move(width - 57, ListBoxCh->y());
  GroupBox->resize(width - 16, GroupBox->height());
  int group = GroupBox->width();
  RadioButtonNT->move(group / 2 - 16, RadioButtonNT->y());
  RadioButtonOT->move(group / 4 - 18, RadioButtonOT->y());
  RadioButtonALL->move(group / 2 + group / 4 - 14, RadioButtonALL->y());
}

// The lists fill the panel's height above the testament buttons. Qt sizes
// the panel after the window, so its own changes of size run this too.
void TMainForm::PlaceLeftPanelRows() {
  GroupBox->move(GroupBox->x(), PanelLeft->height() - GroupBox->height() - 7);
  int listHeight = PanelLeft->height() - GroupBox->height() - 18;
  ListBoxBook->resize(ListBoxBook->width(), listHeight);
  ListBoxCh->resize(ListBoxCh->width(), listHeight);
}

void TMainForm::FormResize() {
  // Notes formatting: the margins and the format bar follow the new size.
  InsetNotesText();
  RichEditNotesSelectionChange();
  PlaceLeftPanelRows();
  if (QLineEdit* edit = FontName->lineEdit()) edit->deselect();
  ActiveRichEdit()->viewport()->update();
  HideViewCaret();
}

void TMainForm::FormPaint() { HideViewCaret(); }

void TMainForm::HideViewCaret() {
  if (!NotesPageShows()) ActiveRichEdit()->HideCaret();
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TMainForm::paintEvent(QPaintEvent* event) {
  QMainWindow::paintEvent(event);
  FormPaint();
}

void TMainForm::SplitterCanResize(int newSize, bool& accept) {
  accept = PanelWidthInLimits(newSize, this->width()) == newSize;
}

int TMainForm::PanelWidthInLimits(int width, int windowWidth) const {
  int besidePanel = minimumSizeHint().width() - PanelLeft->width();
  int room = std::max(windowWidth - besidePanel, kMinPanelWidth);
  return std::clamp(width, kMinPanelWidth, std::min(kMaxPanelWidth, room));
}

void TMainForm::SplitterMoved() { ActiveRichEdit()->viewport()->update(); }

// An empty hint brings the four panels back; any other shows alone.
void TMainForm::ShowHint(const QString& hint) {
  if (hint.isEmpty()) StatusBar->clearMessage();
  else StatusBar->showMessage(hint);
}

void TMainForm::PreferFont(const QString& name) {
  if (FontName->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
    DefaultBibleFont.Name = name.toStdString();
}

void TMainForm::SelectFont() {
  QFont initial(QString::fromStdString(DefaultBibleFont.Name));
  initial.setPointSize(std::max(DefaultBibleFont.Size, 1));
  initial.setBold(DefaultBibleFont.Bold);
  initial.setItalic(DefaultBibleFont.Italic);
  initial.setUnderline(DefaultBibleFont.Underline);
  std::optional<QFont> chosen = Dialogs().ChooseFont(this, initial);
  if (!chosen) return;
  DefaultBibleFont.Name = FaceOfFamily(chosen->family()).toStdString();
  DefaultBibleFont.Size = chosen->pointSize();
  DefaultBibleFont.Bold = chosen->bold();
  DefaultBibleFont.Italic = chosen->italic();
  DefaultBibleFont.Underline = chosen->underline();
  RenderChapter();
}

}  // namespace solvane
