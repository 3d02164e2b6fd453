/*
 * Keeps a second page beside the Compare page on the same sheet and shows one of the two, as the
 * tool row's buttons choose. Show compares what the page was built from with what is wanted now,
 * rebuilds on a difference, then marks the active verse. Paint, key and mouse events of the page
 * are handed to the marking code, which relies on built_, verses_ and marked_ as Build leaves
 * them.
 */
#include "compare/ParallelView.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "compare/CompareHint.h"
#include "compare/ParallelTable.h"
#include "library/ActiveVerse.h"
#include "library/History.h"
#include "library/ProfileFile.h"
#include "library/Shelf.h"
#include "platform/FormControls.h"
#include "platform/QtText.h"
#include "view/SuperRichEdit.h"

namespace solvane {

namespace {

// The row must already have its layout. Auto-exclusion works among buttons of one parent, so
// checking one choice unchecks the other.
QToolButton* ChoiceButton(QWidget* row, const char* name) {
  auto* button = Named(new QToolButton(row), name);
  button->setCheckable(true);
  button->setAutoExclusive(true);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::StrongFocus);
  row->layout()->addWidget(button);
  return button;
}

}  // namespace

TParallelView::TParallelView(TSuperRichEdit& comparePage)
    : QObject(&comparePage), compare_(comparePage) {
  QWidget* sheet = compare_.parentWidget();
  row_ = Named(new QWidget(sheet), "ParallelChoice");
  auto* buttons = new QHBoxLayout(row_);
  buttons->setContentsMargins(2, 2, 2, 2);
  ToolButtonOneVerse = ChoiceButton(row_, "ToolButtonOneVerse");
  ToolButtonWholeChapter = ChoiceButton(row_, "ToolButtonWholeChapter");
  buttons->addStretch(1);
  ToolButtonOneVerse->setChecked(true);
  // The cast is unchecked: the sheet's layout must be a QVBoxLayout.
  static_cast<QVBoxLayout*>(sheet->layout())->insertWidget(0, row_);
  page_ = Named(new TSuperRichEdit(sheet), "RichEditParallel");
  sheet->layout()->addWidget(page_);
  page_->SetHideSelection(false);
  page_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  page_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  page_->setReadOnly(true);
  page_->hide();
  hint_ = new TCompareHint(page_);
  connect(hint_, &TCompareHint::OptionsAsked, this, &TParallelView::OptionsAsked);
  // QToolButton emits clicked for the user's click but not for setChecked, so SetWholeChapter can
  // check a button without being called again.
  connect(ToolButtonOneVerse, &QToolButton::clicked, this, [this] { SetWholeChapter(false); });
  connect(ToolButtonWholeChapter, &QToolButton::clicked, this, [this] { SetWholeChapter(true); });
  // A zoom builds the same table again: the same row stays marked.
  connect(page_, &TSuperRichEdit::ShownAgain, this, [this] { markedOn_ = page_->document(); });
  page_->OnPaintUnder = [this](QPainter& painter) { PaintMark(painter); };
  page_->OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) { KeyDown(key, shift); };
  page_->OnMouseUp = [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint point) {
    MouseUp(button, point);
  };
}

void TParallelView::ApplyLanguage() {
  ToolButtonOneVerse->setText(Pick("One verse", "Один стих"));
  ToolButtonWholeChapter->setText(Pick("Whole chapter", "Вся глава"));
  AccessibleName(ToolButtonOneVerse, "Compare one verse", "Сравнить один стих");
  AccessibleName(ToolButtonWholeChapter, "Compare the whole chapter", "Сравнить всю главу");
  AccessibleName(page_, "The chapter side by side", "Глава в переводах рядом");
  hint_->ApplyLanguage();
}

void TParallelView::Load(const TProfileFile& file, std::string_view section) {
  SetWholeChapter(file.ReadBool(section, "ParallelView", false));
}

void TParallelView::Save(TProfileFile& file, std::string_view section) const {
  file.WriteBool(section, "ParallelView", wholeChapter_);
}

// The window shows the page chosen (Show, or its Compare page).
void TParallelView::SetWholeChapter(bool on) {
  // Set before ChoiceChanged goes out, because the window's handler reads WholeChapter to pick the
  // page to show.
  wholeChapter_ = on;
  (on ? ToolButtonWholeChapter : ToolButtonOneVerse)->setChecked(true);
  compare_.setVisible(!on);
  page_->setVisible(on);
  emit ChoiceChanged();
}

// The verse is left out, so a move within the chapter needs a new mark but no new table. Marked
// has one flag per module in shelf order: with the second of three marked it is false, true,
// false.
TParallelView::TBuilt TParallelView::Wanted() {
  TBuilt wanted{CurrentBible, ActiveVerse.Book, ActiveVerse.Chapter, {}};
  for (int index = 0; index < Shelf->Count(); ++index)
    wanted.Marked.push_back(Shelf->Get(index).Compare);
  return wanted;
}

// An empty built_ differs from any wanted value, so the next Show builds; until then Follow and
// CopyVerses do nothing.
void TParallelView::ChapterShown() { built_.reset(); }

// Before a book is chosen, or with no module, the page keeps what it shows.
void TParallelView::Show() {
  if (!wholeChapter_ || Shelf->Count() == 0 || ActiveVerse.Book == 0) return;
  TBuilt wanted = Wanted();
  if (built_ != wanted) Build(wanted);
  Follow();
  hint_->Update();
}

// The table is built for the page's colours and zoom, and again at each
// zoom, from the same cells. One that does not fit leaves the page empty,
// and is not tried again until the place or the marks change.
void TParallelView::Build(const TBuilt& wanted) {
  // Shared with the builder below, which runs again at later zooms, after this call has returned.
  auto page = std::make_shared<const TParallelPage>(BuildParallelPage(wanted.Book, wanted.Chapter));
  built_ = wanted;
  // If the build is refused, verses_ stays empty, so clicks and keys choose nothing.
  verses_.clear();
  marked_ = -1;
  try {
    page_->ShowBuiltDocument([page](const TShownColours& colours, double scale, const QFont& font) {
      return BuildParallelTable(*page, colours, scale, font);
    });
  } catch (const ETooLargeToShow& refusal) {
    page_->clear();
    QString chapter = ToQString(PlaceName({ActiveVerse.Book, ActiveVerse.Chapter, 0}));
    throw refusal.Naming(QString("%1 side by side").arg(chapter));
  }
  // Index 0 here is table row 1, under the headings: for verses 1, 2, 3, verse 2 has index 1 and
  // table row 2.
  for (const TParallelRow& row : page->Rows) verses_.push_back(row.Verse);
  page_->ScrollToTop();
}

}  // namespace solvane
