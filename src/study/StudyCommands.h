#pragma once
// What the reader keeps on verses, as the main window offers it: the study
// store of the home folder, opened at start; Bookmark, Highlight and Note in
// the Bible menu (with their shortcuts) and in the Bible page's pop-up menu;
// the marks of the chapter shown, drawn again whenever the page changes;
// the note panel. Without a store (a file that cannot be opened) the
// program runs on with the commands disabled, told once why.

#include <QObject>
#include <QPoint>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "library/study/StudyTypes.h"

class QAction;
class QMainWindow;
class QMenu;

namespace solvane {

class TBookmarkDialog;
class TPageCursor;
class TStudyMarks;
class TStudyStore;
class TSuperRichEdit;
class TVerseNoteEditor;

// The verses of one chapter a command acts on.
struct TVerseRange {
  TVerseKey First;
  int Last = 0;
};

class TStudyCommands : public QObject {
  Q_OBJECT

 public:
  // Opens the store of `storePath` (TStudyStore::Open); the commands act on
  // the chapter `page` shows and the verse `cursor` marks, the pop-up items
  // go at the end of `popup`.
  TStudyCommands(QMainWindow& window, TSuperRichEdit& page, TPageCursor& cursor, QMenu& popup,
                 const std::string& storePath);
  ~TStudyCommands() override;

  // Bookmark, Highlight and Note at the end of `menu`.
  void AddToMenu(QMenu& menu);
  void ApplyLanguage();
  // Right after a right click at `point` of the page: the pop-up's items
  // act on the verse there, or on the selection's verses when it holds it.
  void AimAt(QPoint point);
  bool HasStore() const { return store_ != nullptr; }
  // The one store of the window, for the Study page; nullptr without one.
  TStudyStore* Store() const { return store_.get(); }
  // The marks of the chapter shown, from the store: at each page shown, and
  // after the Study page changed what the store keeps.
  void ShowChapter();

  QAction* BookmarkCmd;
  QAction* NoteCmd;
  std::array<QAction*, kHighlightColourCount + 1> HighlightCmds;  // by colour, None first
  TVerseNoteEditor* NoteEditor;
  TStudyMarks* Marks;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateActions(QMainWindow& window);
  void CreatePopupItems(QMenu& popup);
  QMenu* NewHighlightMenu(QWidget* parent, const char* name, bool popup);
  void OpenStore(QMainWindow& window, const std::string& path);
  // The verses the selection spans, as Copy Special takes them, or else the
  // verse the cursor marks; none on a page without verses.
  std::optional<TVerseRange> MarkedVerses() const;
  std::optional<TVerseRange> VersesAt(int position) const;
  void PopUpAtMarked();
  TBookmarkDialog& BookmarkDialog();
  void Bookmark(const std::optional<TVerseRange>& verses);
  void Highlight(const std::optional<TVerseRange>& verses, THighlightColour colour);
  void Note(const std::optional<TVerseRange>& verses);
  void KeepNote(const TVerseKey& verse, const std::string& rtf, const std::string& plain);
  std::vector<TVerseStudy> ChapterMarks() const;  // of the chapter of ActiveVerse
  void ShowHighlightTexts(QMenu& menu);

  QMainWindow& window_;
  TSuperRichEdit& page_;
  TPageCursor& cursor_;
  QMenu& popup_;
  std::unique_ptr<TStudyStore> store_;
  TBookmarkDialog* bookmarkDialog_ = nullptr;
  QMenu* highlightMenu_ = nullptr;  // of the Bible menu
  QAction* miBookmark = nullptr;
  QAction* miNote = nullptr;
  QMenu* pmHighlight;
  QAction* pmBookmark;
  QAction* pmNote;
  QAction* pmSeparator;
  std::optional<TVerseRange> aimed_;  // what the pop-up's items act on
  bool popupAimed_ = false;           // the pop-up opens over the Bible page
};

}  // namespace solvane
