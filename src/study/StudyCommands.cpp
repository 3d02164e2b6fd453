/*
 * Turns menu items, shortcuts and the pop-up into changes of the study store, and redraws the
 * chapter's marks after each change. A command first needs its verses: the shortcuts and the Bible
 * menu take them from the selection or the page cursor when triggered, while the pop-up takes them
 * from aimed_, fixed before it opens. Bookmark, Highlight and KeepNote then write to the store and
 * call ShowChapter, which reads the chapter of ActiveVerse back and hands it to Marks. The
 * constructor makes the commands and pop-up items before it opens the store, since opening enables
 * or disables them; AddToMenu comes later and links its items to those commands.
 */
#include "study/StudyCommands.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>

#include "library/ActiveVerse.h"
#include "library/History.h"
#include "library/study/StudyStore.h"
#include "platform/ActionLink.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/FormControls.h"
#include "platform/QtText.h"
#include "richtext/HighlightWash.h"
#include "study/BookmarkDialog.h"
#include "study/StudyMarks.h"
#include "study/VerseNoteEditor.h"
#include "view/PageCursor.h"
#include "view/SuperRichEdit.h"

namespace solvane {

namespace {

// Indexed by the value of the colour, None at 0. The names form object names and are not shown to
// the reader; the captions are in ShowHighlightTexts, in the same order.
const char* const kColourNames[kHighlightColourCount + 1] = {"None", "Yellow", "Green", "Blue",
                                                             "Pink", "Orange", "Violet"};

// The key's numbers are narrowed to a byte each, so they must lie within 0 to 255.
QString PlaceOf(const TVerseKey& verse) {
  RActiveVerse place{static_cast<uint8_t>(verse.Book), static_cast<uint8_t>(verse.Chapter),
                     static_cast<uint8_t>(verse.Verse)};
  return ToQString(PlaceName(place));
}

// The colour itself beside its name, as the page shows it in either theme.
QIcon Swatch(THighlightColour colour) {
  QPixmap swatch(12, 12);
  swatch.fill(ToQColor(HighlightHue(colour)));
  return QIcon(swatch);
}

// Adding the action to the window makes its shortcut work there whether or not a menu holds it.
// The window is also its parent and deletes it.
QAction* NewCommand(QMainWindow& window, const QString& name, const QKeySequence& shortcut) {
  auto* action = new QAction(&window);
  action->setObjectName(name);
  action->setShortcut(shortcut);
  window.addAction(action);
  return action;
}

// The caption stays empty until ApplyLanguage sets it.
QAction* NewItem(QMenu& menu, const QString& name) {
  QAction* item = menu.addAction(QString());
  item->setObjectName(name);
  return item;
}

}  // namespace

// The order matters. OpenStore touches the commands and the pop-up items, so both are created
// before it, and the marks are read last, when the store is there. Until then ChapterMarks finds
// no store and returns an empty list.
TStudyCommands::TStudyCommands(QMainWindow& window, TSuperRichEdit& page, TPageCursor& cursor,
                               QMenu& popup, const std::string& storePath)
    : QObject(&window), window_(window), page_(page), cursor_(cursor), popup_(popup) {
  Marks = new TStudyMarks(page_);
  // Asked as a page is built: a failure is told once, as the page shows.
  Marks->ChapterMarks = [this] {
    try {
      return ChapterMarks();
    } catch (const EStudyError&) {
      return std::vector<TVerseStudy>();
    }
  };
  // The editor calls this with the verse, the RTF and the plain text, which go on to KeepNote
  // unchanged.
  NoteEditor = new TVerseNoteEditor(window_, [this](auto&... note) { KeepNote(note...); });
  CreateActions(window_);
  CreatePopupItems(popup_);
  connect(&page_, &TSuperRichEdit::BiblePageShown, this, Guarded([this] { ShowChapter(); }));
  connect(NoteEditor, &TVerseNoteEditor::Left, &page_, [this] { page_.setFocus(); });
  // The page is watched for the menu key, the window for its closing.
  page_.installEventFilter(this);
  window_.installEventFilter(this);
  OpenStore(window_, storePath);
  // A chapter shown before the connection above was made gets its marks here.
  RunHandler([this] { ShowChapter(); });
}

// Defined here, where TStudyStore is a complete type: the header only declares it, and unique_ptr
// needs the whole type to delete it.
TStudyCommands::~TStudyCommands() = default;

// The verses are looked up when a command is triggered, not when it is made, so each acts on the
// selection or mark of that moment.
void TStudyCommands::CreateActions(QMainWindow& window) {
  BookmarkCmd = NewCommand(window, "BookmarkCmd", Qt::CTRL | Qt::Key_D);
  NoteCmd = NewCommand(window, "NoteCmd", Qt::CTRL | Qt::Key_M);
  connect(BookmarkCmd, &QAction::triggered, this, Guarded([this] { Bookmark(MarkedVerses()); }));
  connect(NoteCmd, &QAction::triggered, this, Guarded([this] { Note(MarkedVerses()); }));
  for (int colour = 0; colour <= kHighlightColourCount; ++colour) {
    // Ctrl with the colour's place in the menu; None has no shortcut.
    QKeySequence shortcut =
        colour == 0 ? QKeySequence() : QKeySequence(Qt::CTRL | (Qt::Key_0 + colour));
    // Colour 2, for example, gives HighlightGreenCmd with Ctrl+2.
    HighlightCmds[colour] =
        NewCommand(window, QString("Highlight%1Cmd").arg(kColourNames[colour]), shortcut);
    connect(HighlightCmds[colour], &QAction::triggered, this, Guarded([this, colour] {
              Highlight(MarkedVerses(), static_cast<THighlightColour>(colour));
            }));
  }
}

// The colours first, None last, as a reader looks for them.
QMenu* TStudyCommands::NewHighlightMenu(QWidget* parent, const char* name, bool popup) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  // The remainder moves None to the end: with six colours, index 1 to 6 gives colours 1 to 6, and
  // index 7 gives 7 % 7 = 0, which also puts the separator before it.
  for (int index = 1; index <= kHighlightColourCount + 1; ++index) {
    int colour = index % (kHighlightColourCount + 1);
    if (colour == 0) menu->addSeparator();
    QAction* item = NewItem(*menu, QString("%1%2").arg(name, kColourNames[colour]));
    // The place in the menu differs from the colour's value, so the item carries the value for
    // ShowHighlightTexts to find its caption by.
    item->setData(colour);
    if (colour != 0) item->setIcon(Swatch(static_cast<THighlightColour>(colour)));
    // Items of the Bible menu stand for the window's commands, which must exist by now. Those of
    // the pop-up have handlers of their own, because they act on aimed_ and not on the marked
    // verses.
    if (!popup) {
      LinkToAction(item, HighlightCmds[colour]);
      continue;
    }
    connect(item, &QAction::triggered, this,
            Guarded([this, colour] { Highlight(aimed_, static_cast<THighlightColour>(colour)); }));
  }
  return menu;
}

void TStudyCommands::CreatePopupItems(QMenu& popup) {
  pmSeparator = popup.addSeparator();
  pmBookmark = NewItem(popup, "pmBookmark");
  pmHighlight = NewHighlightMenu(&popup, "pmHighlight", true);
  popup.addMenu(pmHighlight);
  pmNote = NewItem(popup, "pmNote");
  connect(pmBookmark, &QAction::triggered, this, Guarded([this] { Bookmark(aimed_); }));
  connect(pmNote, &QAction::triggered, this, Guarded([this] { Note(aimed_); }));
  // The pop-up is every page's; its study items are the Bible page's.
  connect(&popup, &QMenu::aboutToShow, this, [this] {
    // popupAimed_ is set by AimAt or PopUpAtMarked just before the menu opens. It is cleared once
    // used, so that the pop-up opened next over another page hides these items.
    for (QAction* item : {pmSeparator, pmBookmark, pmHighlight->menuAction(), pmNote})
      item->setVisible(popupAimed_);
    popupAimed_ = false;
  });
}

// Needs the commands of the constructor. From here on miBookmark is set, which tells ApplyLanguage
// that the Bible menu has its items.
void TStudyCommands::AddToMenu(QMenu& menu) {
  menu.addSeparator();
  miBookmark = NewItem(menu, "miBookmark");
  LinkToAction(miBookmark, BookmarkCmd);
  highlightMenu_ = NewHighlightMenu(&menu, "miHighlight", false);
  menu.addMenu(highlightMenu_);
  miNote = NewItem(menu, "miNote");
  LinkToAction(miNote, NoteCmd);
  // The submenu has no command to follow and did not exist when OpenStore ran, so its state is set
  // here.
  highlightMenu_->menuAction()->setEnabled(HasStore());
  ApplyLanguage();
}

// Reported once, in the words the store gives; the reading goes on.
void TStudyCommands::OpenStore(QMainWindow& window, const std::string& path) {
  // Open returns null when there is no store to use and leaves the reason in problem.
  std::string problem;
  store_ = TStudyStore::Open(path, problem);
  for (QAction* action : {BookmarkCmd, NoteCmd, pmBookmark, pmNote}) action->setEnabled(HasStore());
  for (QAction* action : HighlightCmds) action->setEnabled(HasStore());
  pmHighlight->menuAction()->setEnabled(HasStore());
  if (!store_)
    Dialogs().ShowMessage(&window, Pick("Bookmarks, highlights and notes are not available: %1",
                                        "Закладки, выделения и заметки недоступны: %1")
                                       .arg(ToQString(problem)));
}

// The result spans one verse: at verse 5 both First.Verse and Last are 5. There is none where no
// verse holds the position, where its number is not above 0, or while ActiveVerse names no book.
std::optional<TVerseRange> TStudyCommands::VersesAt(int position) const {
  const TVerseStart* verse = page_.VerseHolding(position);
  if (!verse || verse->Verse <= 0 || ActiveVerse.Book == 0) return std::nullopt;
  return TVerseRange{{ActiveVerse.Book, ActiveVerse.Chapter, verse->Verse}, verse->Verse};
}

// A selection counts only when it ends in a later verse than it starts: from verse 3 into verse 5
// it gives First 3 and Last 5. Within a single verse, or with an end outside the verses, the verse
// marked by the cursor is taken instead, and a negative Marked means there is none.
std::optional<TVerseRange> TStudyCommands::MarkedVerses() const {
  int start = 0, end = 0;
  page_.GetSel(start, end);
  std::optional<TVerseRange> first = VersesAt(start), last = VersesAt(end);
  if (first && last && last->Last > first->Last) return TVerseRange{first->First, last->Last};
  int marked = cursor_.Marked();
  if (marked < 0) return std::nullopt;
  return VersesAt(page_.LineIndex(page_.VerseStarts[marked].Paragraph));
}

void TStudyCommands::AimAt(QPoint point) {
  int position = page_.CharFromPos(point);
  int start = 0, end = 0;
  page_.GetSel(start, end);
  std::optional<TVerseRange> selected = MarkedVerses();
  // Both ends count as inside the selection, but an empty selection holds no point. A click
  // outside it aims at the verse under the pointer, which may be none; the commands then do
  // nothing.
  bool inSelection = start < end && position >= start && position <= end;
  aimed_ = inSelection && selected ? selected : VersesAt(position);
  popupAimed_ = true;
}

// The menu key and Shift+F10 on the page: the pop-up over the verse marked.
void TStudyCommands::PopUpAtMarked() {
  aimed_ = MarkedVerses();
  popupAimed_ = true;
  // The caret's place serves when no verse is marked. Otherwise the pop-up opens below the start
  // of the marked verse's paragraph. cursorRect counts from the viewport, so the viewport maps it
  // to the screen.
  QRect at = page_.cursorRect();
  int marked = cursor_.Marked();
  if (marked >= 0) {
    QTextCursor first(page_.document());
    first.setPosition(page_.LineIndex(page_.VerseStarts[marked].Paragraph));
    at = page_.cursorRect(first);
  }
  popup_.popup(page_.viewport()->mapToGlobal(at.bottomLeft()));
}

bool TStudyCommands::eventFilter(QObject* watched, QEvent* event) {
  // The editor keeps its note before the window handles the close, while the store is still open.
  // The event is then passed on as usual.
  if (watched == &window_ && event->type() == QEvent::Close) NoteEditor->KeepNow();
  if (watched == &page_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    bool menuKey = key->key() == Qt::Key_Menu ||
                   (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
    if (menuKey) {
      RunHandler([this] { PopUpAtMarked(); });
      // Consumes the key, so that the page does not act on it as well.
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

// Made on the first bookmark: most runs add none, and the window's start
// does not wait for it.
TBookmarkDialog& TStudyCommands::BookmarkDialog() {
  // The window is the parent and deletes the dialog, so the plain pointer is never deleted here.
  if (!bookmarkDialog_) bookmarkDialog_ = new TBookmarkDialog(&window_);
  return *bookmarkDialog_;
}

// Of several verses the first takes the bookmark: verses 3 to 5 are kept under verse 3. Cancel
// leaves the store as it was.
void TStudyCommands::Bookmark(const std::optional<TVerseRange>& verses) {
  if (!store_ || !verses) return;
  TBookmarkDialog& dialog = BookmarkDialog();
  dialog.Propose(PlaceOf(verses->First));
  if (Dialogs().RunModal(dialog) != QDialog::Accepted) return;
  store_->AddBookmark(verses->First, dialog.Label().toStdString(), dialog.Folder().toStdString());
  ShowChapter();
}

// Covers First to Last inclusive. None goes to the store like a colour, as the value 0.
void TStudyCommands::Highlight(const std::optional<TVerseRange>& verses, THighlightColour colour) {
  if (!store_ || !verses) return;
  store_->SetHighlight(verses->First, verses->Last, colour);
  ShowChapter();
}

void TStudyCommands::Note(const std::optional<TVerseRange>& verses) {
  if (!store_ || !verses) return;
  // A panel already open on this verse only gets the focus: opening it again would replace the
  // text being written with the one last stored.
  if (NoteEditor->isVisible() && NoteEditor->Verse() == verses->First) {
    NoteEditor->Edit().setFocus();
    return;
  }
  std::optional<TVerseNote> note = store_->Note(verses->First);
  // A verse without a note opens with empty text.
  NoteEditor->Open(verses->First, PlaceOf(verses->First), note ? note->Rtf : std::string());
}

void TStudyCommands::KeepNote(const TVerseKey& verse, const std::string& rtf,
                              const std::string& plain) {
  if (!store_) return;
  store_->SetNote(verse, rtf, plain);
  // The note may belong to a chapter the reader has since left; it is stored all the same, but the
  // marks are redrawn only when its chapter is the active one.
  if (verse.Book == ActiveVerse.Book && verse.Chapter == ActiveVerse.Chapter) ShowChapter();
}

std::vector<TVerseStudy> TStudyCommands::ChapterMarks() const {
  if (!store_ || ActiveVerse.Book == 0) return {};
  return store_->Chapter(ActiveVerse.Book, ActiveVerse.Chapter);
}

// An EStudyError from the store passes through to the caller, so callers run it from a guarded
// handler or catch the error themselves.
void TStudyCommands::ShowChapter() { Marks->Show(ChapterMarks()); }

void TStudyCommands::ShowHighlightTexts(QMenu& menu) {
  static const char* const kTexts[kHighlightColourCount + 1][2] = {
      {"&None", "&Без выделения"}, {"&Yellow", "&Жёлтый"}, {"&Green", "&Зелёный"},
      {"&Blue", "&Синий"},         {"&Pink", "&Розовый"},  {"&Orange", "&Оранжевый"},
      {"&Violet", "&Фиолетовый"}};
  menu.setTitle(Pick("&Highlight", "&Выделить цветом"));
  for (QAction* item : menu.actions()) {
    if (item->isSeparator()) continue;
    // The row is chosen by the colour stored in the item, so the rows stay in order of value, None
    // first, though the menu shows None last.
    const char* const* text = kTexts[item->data().toInt()];
    item->setText(CaptionWithShortcut(Pick(text[0], text[1]), LinkedAction(item)));
  }
}

// The pop-up items and commands exist since the constructor, but the Bible menu's items come with
// AddToMenu and the dialog with the first bookmark, so those two are tested for. A dialog made
// later sets its own texts.
void TStudyCommands::ApplyLanguage() {
  pmBookmark->setText(Pick("Bookmark...", "Закладка..."));
  pmNote->setText(Pick("Note", "Заметка"));
  ShowHighlightTexts(*pmHighlight);
  if (miBookmark) {
    miBookmark->setText(CaptionWithShortcut(Pick("&Bookmark...", "&Закладка..."), BookmarkCmd));
    miNote->setText(CaptionWithShortcut(Pick("&Note", "За&метка"), NoteCmd));
    ShowHighlightTexts(*highlightMenu_);
  }
  BookmarkCmd->setText(Pick("Bookmark...", "Закладка..."));
  NoteCmd->setText(Pick("Note", "Заметка"));
  if (bookmarkDialog_) bookmarkDialog_->ApplyLanguage();
  NoteEditor->ApplyLanguage();
}

}  // namespace solvane
