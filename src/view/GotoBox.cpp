#include "view/GotoBox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStringListModel>

#include "library/ReferenceReader.h"
#include "library/SwordLocales.h"
#include "platform/Application.h"
#include "platform/FormControls.h"
#include "platform/QtText.h"

namespace solvane {

namespace {

constexpr int kEditWidth = 240;
constexpr int kTopMargin = 8;

}  // namespace

TGotoBox::TGotoBox(QWidget* parent) : QFrame(parent, Qt::Popup) {
  setObjectName("GotoBox");
  setFrameShape(QFrame::StyledPanel);
  LabelGoto = Named(new QLabel(this), "LabelGoto");
  EditGoto = Named(new QLineEdit(this), "EditGoto");
  EditGoto->setMinimumWidth(kEditWidth);
  LabelGoto->setBuddy(EditGoto);
  BookNames = new QStringListModel(this);
  Completer = new QCompleter(BookNames, this);
  Completer->setObjectName("GotoCompleter");
  Completer->setCaseSensitivity(Qt::CaseInsensitive);
  Completer->popup()->setObjectName("GotoBookNames");
  EditGoto->setCompleter(Completer);
  auto* row = new QHBoxLayout(this);
  row->addWidget(LabelGoto);
  row->addWidget(EditGoto, 1);
  connect(EditGoto, &QLineEdit::returnPressed, this, Guarded([this] { EditGotoReturnPressed(); }));
  // A book chosen among the names waits for its chapter. The edit writes
  // the name itself, connected anew at each focus, so the space is added
  // once that has run.
  connect(
      Completer, qOverload<const QString&>(&QCompleter::activated), this,
      [this](const QString& name) { EditGoto->setText(name + ' '); }, Qt::QueuedConnection);
}

TGotoBox::~TGotoBox() = default;

void TGotoBox::ApplyLanguage() {
  LabelGoto->setText(Pick("&Go to:", "&Перейти к:"));
  EditGoto->setPlaceholderText(Pick("John 3:16", "Ин 3:16"));
  EditGoto->setAccessibleName(Pick("Reference", "Ссылка"));
  Completer->popup()->setAccessibleName(Pick("Books", "Книги"));
}

TReferenceReader& TGotoBox::Reader() {
  if (!reader_)
    reader_ = std::make_unique<TReferenceReader>(ReadSwordLocales(SwordLocalesFolder()));
  return *reader_;
}

void TGotoBox::Open(QWidget* page) {
  QStringList names;
  for (const std::u16string& name : Reader().BookSuggestions()) names << ToQString(name);
  BookNames->setStringList(names);
  adjustSize();
  QPoint top = page->mapToGlobal(QPoint((page->width() - width()) / 2, kTopMargin));
  move(top);
  show();
  EditGoto->setFocus(Qt::PopupFocusReason);
  EditGoto->selectAll();
}

// The edit hears Enter before the offered names do: with them showing,
// Enter chooses one. A reference that names no verse leaves the box open
// on it, selected, to be mended.
void TGotoBox::EditGotoReturnPressed() {
  if (Completer->popup()->isVisible()) return;
  std::u16string typed = EditGoto->text().toStdU16String();
  RReferenceRead read = Reader().Read(typed);
  if (read.Error != TReferenceError::None) {
    EditGoto->selectAll();
    emit Refused(ToQString(ReferenceErrorText(read, typed)));
    return;
  }
  close();
  emit PlaceChosen(read.Place);
}

}  // namespace solvane
