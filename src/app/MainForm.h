#pragma once
// The main window: tool bar, left panel, the five pages, the status bar and
// the menus. The left panel (view/LeftPanel.h) and the notes' format bar
// (notes/FormatBar.h) own their controls; the window creates and wires
// them. Its methods live with the subsystem they belong to; this header
// declares them all.

#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

#include "app/Windows.h"
#include "library/ActiveVerse.h"
#include "platform/Dialogs.h"

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QMenu;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace solvane {

class TAboutBox;
class TCompareForm;
class TFormBibleOptions;
class TFormatBar;
class TGotoBox;
class TCompareHint;
class TParallelView;
class TLeftPanel;
class TNavigationHistory;
class TPlaceHeading;
class TSearchForm;
class TSplitter;
class TPageCursor;
class TNotesZoom;
class TZoom;
class TStudyCommands;
class TStudyPage;
class TSuperRichEdit;
class TTheme;
class TReadableWidth;
struct TEntryStart;

// The pages by their index in PageControl.
enum TPage : int {
  kBiblePage = 0,
  kSearchPage = 1,
  kComparePage = 2,
  kNotesPage = 3,
  kStudyPage = 4
};

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  // The rich edit of the page showing.
  TSuperRichEdit* ActiveRichEdit() const;
  bool NotesPageShows() const;
  // The view pages show no caret.
  void HideViewCaret();

  // The Bible view: the module shown, the chapter on the Bible page and the
  // verse a click points at.
  void ShowCurrentModule();
  void RenderChapter();
  QString ChapterName() const;
  // The heading and the window's title name the chapter shown.
  void ShowPlace(const RActiveVerse& place);
  // A change of how the page looks (`change`) shows it again with the same
  // verse marked and the same verses in view.
  void RenderInPlace(const std::function<void()>& change);
  int VerseAtCaret();
  void RichEditBibleMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint point);
  void RichEditCommonMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint point);
  // The mark of the active verse on the Bible page; every change of the
  // verse shows it.
  void ShowActiveVerse();

  // Search: the command, the search, and the jump from a result.
  void ToolButtonSearchClick();
  void RunSearch(const QString& query);
  void RichEditSearchMouseDown();
  void JumpToEntry(const TEntryStart& entry);
  void GotoActiveVerse();
  void SelectVerseLine();

  // Back and forward: every move records the place the Bible page shows
  // (its chapter and the verse marked on it) before it changes the page;
  // a place of the history is shown as a jump shows it, and records nothing.
  RActiveVerse PlaceShown() const;
  void RecordMove(const RActiveVerse& left);
  // Opens the chapter ActiveVerse names, with the verse marked in the upper
  // part of the page, and records nothing.
  void OpenActiveVerse();

  // The Study page: its entries open their verses, and what it changes in
  // the store shows on the Bible page.
  void HookStudyPage();

  // Go to a reference: the box, and the place it gives.
  void HookGotoBox();
  // Zoom of the reading pages and of the notes: what they tell goes to the
  // status bar.
  void HookZoom();
  void HookNotesZoom();

  // Compare: the command and the page.
  void ToolButtonCompareClick();
  void miCompareClick();
  void ShowCompare(bool ask);
  void RenderCompare();
  // The parallel view of the Compare page: its verse is the active verse.
  void HookParallelView();

  // Bible Options: the dialog, then the module shown again.
  void ToolButtonOptionsClick();
  void miBibleOptionsClick();

  // Edit commands of every page, and Copy Special of the Bible page.
  void EditUndo();
  void EditCut();
  void EditCopy();
  void EditPaste();
  void EditDelCmdExecute();
  void miSelectAllClick();
  void ActionList2Update();
  void SpecialCmdExecute();
  void CopyVerses();
  void CopyVerseRange(int first, int last);

  // Pages and status panels.
  void ShowPage(int index);
  void PageControlChange();
  void EnableFormatControls();
  void ShowCaretPosition();
  void ShowNotesModified();
  void RefreshNotesStatus();

  // Notes formatting: the format bar follows the selection, the control
  // keys, the margins.
  void RichEditNotesSelectionChange();
  void RichEditNotesKeyPress(char16_t& key);
  void InsetNotesText();

  // Interface language.
  void ApplyLanguage();
  void ApplyLanguageToAll();
  void ApplyAccessibleNames();
  void miEnglishClick();
  void miRussianClick();

  // Settings of tools.ini.
  void LoadAppSettings();
  void SaveAppSettings();

  // Layout.
  void SplitterCanResize(int newSize, bool& accept);
  void SplitterMoved();
  void SelectFont();
  void ShowHint(const QString& hint);

  // The Encoding menu, shown only without a wide window interface.
  void BuildEncodingMenu();
  void EncodingItemClick(QAction* item);

  // The Bible menu.
  void BuildBibleMenu();
  void AddBibleMenuItem(int position, QMenu* parent);
  void UncheckMenu(QMenu* menu);
  void BibleMenuItemClick(QAction* item);

  // Help links.
  void miSBPageClick();
  void miDownloadPageClick();
  void miHomeClick();
  void HelpAbout();

  // Printing of the page showing.
  void FilePrint();

  // Notes file commands: the notes document, its file, and the question
  // before anything replaces unsaved notes.
  void AskSaveNotes();
  void FileNew();
  void LoadNotesFile(const QString& path);
  void FileOpen();
  void FileSave();
  void FileSaveAs();
  void FormCloseQuery(bool& canClose);
  void FilesDropped(const QStringList& files);
  // The program's arguments after its name; the first, when it names a
  // file, is opened as the notes when the window first shows.
  QStringList CommandLine;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;  // notes file commands
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void FormCreate();
  void FormClose();
  void FormResize();
  // The width nearest `width` that SplitterCanResize accepts in a window
  // `windowWidth` wide: the panel leaves the pages their least width.
  int PanelWidthInLimits(int width, int windowWidth) const;
  void FormPaint();
  void CreateActions();
  void ApplyActionTexts();
  void HookActions();
  void HookMenus();
  void CreateToolBar();
  void CreateCentre();
  void CreatePages();
  void CreateStatusBar();
  void CreateMenus();
  void CreateRichEdits();
  void DisableWithoutModules();
  void ShowWelcome();
  void PreferFont(const QString& name);
  void ChangeModule();
  void HookBibleView();
  void HookPageCursors();
  void HookHistory();
  void HookEditCommands();  // edit commands and Copy Special
  void LoadCompareModulesShowingLabel();
  void ResetNotes();
  // Notes file commands.
  void HookNotesFile();
  void FormShow();
  void BindNotes(const QString& path);
  void ShowNotesFile(const QString& path);
  // Notes formatting.
  void HookNotesFormat();

  // Tool bar, left to right.
  QToolBar* StandardToolBar;
  QToolButton* ToolButtonNew;
  QToolButton* ToolButtonOpen;
  QToolButton* ToolButtonSave;
  QToolButton* ToolButtonPrint;
  TNavigationHistory* History;  // its two buttons, Back and Forward
  QToolButton* ToolButtonSearch;
  QToolButton* ToolButtonGoto;
  QToolButton* ToolButtonCut;
  QToolButton* ToolButtonCopy;
  QToolButton* ToolButtonPaste;
  QToolButton* ToolButtonUndo;
  QToolButton* ToolButtonCompare;
  QToolButton* ToolButtonOptions;
  TFormatBar* FormatBar;

  // Ruler strip below the tool bar.
  QFrame* Ruler;
  QFrame* Bevel1;

  // Left panel.
  TLeftPanel* PanelLeft;
  TSplitter* Splitter;

  TTheme* Theme;  // the Theme choice of the Tools menu

  // The go-to box over the Bible page.
  TGotoBox* GotoBox;
  // The zoom of the reading pages.
  TZoom* Zoom;
  TNotesZoom* NotesZoom;  // Ctrl with the wheel over the notes
  // Readable line length of the reading pages: a Tools item.
  TReadableWidth* ReadableWidth;
  TCompareHint* CompareHint;
  // The whole chapter side by side on the Compare page.
  TParallelView* Parallel;
  // Bookmarks, highlights and notes on the verses of the Bible page.
  TStudyCommands* Study = nullptr;

  // Pages.
  QTabWidget* PageControl;
  QWidget* TabSheetBible;
  QWidget* TabSheetSearch;
  QWidget* TabSheetCompare;
  QWidget* TabSheetNotes;
  TStudyPage* StudyPage;  // the fifth page, a part of its own
  QLabel* StaticTextLoading;
  TPlaceHeading* PlaceHeading;  // above the Bible page's text

  // Status bar panels 0 to 3.
  QStatusBar* StatusBar;
  QLabel* StatusPanels[4];

  // Main menu.
  QMenu* miTools;
  QAction* miSearch;
  QAction* miCompare;
  QAction* miPrint;
  QAction* miDefaultFont;
  QAction* miBibleOptions;
  QMenu* miCharset;
  QMenu* miInterface;
  QAction* miEnglish;
  QAction* miRussian;
  QAction* miExit;
  QMenu* miEdit;
  QAction* miUndo;
  QAction* miCut;
  QAction* miCopy;
  QAction* miPaste;
  QAction* miClear;
  QAction* miSelectAll;
  QAction* miSpecial;
  QMenu* miBibles;
  QAction* miGoto;  // below the modules
  QMenu* miNotes;
  QAction* miNoteNew;
  QAction* miNoteOpen;
  QAction* miNoteSave;
  QAction* miNoteSaveAs;
  QMenu* miHelp;
  QAction* miSBPage;
  QAction* miDownloadPage;
  QAction* miHome;
  QAction* miHelpAbout;

  // Pop-up menu of the pages.
  QMenu* PopupMenu;
  QAction* pmCut;
  QAction* pmCopy;
  QAction* pmPaste;
  QAction* pmSpecial;

  // File dialogs.
  TFileDialogSetup OpenDialog;
  TFileDialogSetup SaveDialog;

  // Actions.
  QAction* FileNewCmd;
  QAction* FileOpenCmd;
  QAction* FileSaveCmd;
  QAction* FilePrintCmd;
  QAction* FileExitCmd;
  QAction* FileSaveAsCmd;
  QAction* EditUndoCmd;
  QAction* EditCutCmd;
  QAction* EditCopyCmd;
  QAction* EditPasteCmd;
  QAction* EditFontCmd;
  QAction* EditDelCmd;
  QAction* SearchCmd;
  QAction* GotoCmd;
  QAction* SpecialCmd;

  // Made by FormCreate.
  TSuperRichEdit* RichEditBible;
  TSuperRichEdit* RichEditSearch;
  TSuperRichEdit* RichEditCompare;
  TSuperRichEdit* RichEditNotes;
  // The keyboard's cursors over the verses and the search results.
  TPageCursor* BibleCursor;
  TPageCursor* SearchCursor;
  QString NotesFileName;
};

}  // namespace solvane
