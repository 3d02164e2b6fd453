// The main window's life: its creation in the designed order, its close.

#include "app/MainForm.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/ProgramName.h"
#include "compare/CompareHint.h"
#include "compare/ParallelView.h"
#include "library/AppPath.h"
#include "library/Charsets.h"
#include "library/ModuleChange.h"
#include "library/Shelf.h"
#include "notes/FormatBar.h"
#include "notes/NotesZoom.h"
#include "platform/Application.h"
#include "platform/QtText.h"
#include "platform/SystemFacts.h"
#include "richtext/PageCapacity.h"
#include "study/StudyCommands.h"
#include "study/StudyPage.h"
#include "view/GotoBox.h"
#include "view/LeftPanel.h"
#include "view/PageCursor.h"
#include "view/ReadableWidth.h"
#include "view/SuperRichEdit.h"
#include "view/Zoom.h"

namespace solvane {

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("MainForm");
  setWindowIcon(QIcon(":/icons/solvane.svg"));
  CreateActions();
  CreateToolBar();
  CreateCentre();
  CreateStatusBar();
  Zoom = new TZoom(this);
  CreateMenus();
  GotoBox = new TGotoBox(this);
  HookActions();
  HookMenus();
  HookBibleView();
  HookHistory();
  HookGotoBox();
  HookZoom();
  FormCreate();
  // Notes file commands.
  HookNotesFile();
  // Edit commands and Copy Special: they follow the pages FormCreate makes.
  HookEditCommands();
}

// The pages are hidden as the widgets are torn down after this body, when
// the window is no TMainForm any more: what the Study page tells then (its
// undo emptied) must reach no handler of the window.
TMainForm::~TMainForm() { StudyPage->disconnect(this); }

void TMainForm::FormCreate() {
  CreateRichEdits();
  Parallel = new TParallelView(*RichEditCompare);
  Zoom->Attach({RichEditBible, RichEditSearch, RichEditCompare, &Parallel->Page()});
  NotesZoom = new TNotesZoom(*RichEditNotes);
  HookNotesZoom();
  ReadableWidth->Attach({RichEditBible, RichEditSearch, RichEditCompare});
  CompareHint = new TCompareHint(RichEditCompare);
  connect(CompareHint, &TCompareHint::OptionsAsked, this, Guarded([this] { ShowCompare(true); }));
  // Notes formatting: the format bar and the notes' own events.
  HookNotesFormat();
  HookPageCursors();
  HookParallelView();
  Study = new TStudyCommands(*this, *RichEditBible, *BibleCursor, *PopupMenu,
                             AppPath() + "study.sqlite");
  HookStudyPage();
  RichEditSearch->OnMouseDown = Guarded([this] { RichEditSearchMouseDown(); });
  OpenDialog.InitialDir = DocumentsFolder();
  SaveDialog.InitialDir = OpenDialog.InitialDir;
  OpenDialog.Filter = SaveDialog.Filter = "Rich Text Files (*.RTF)|*.RTF";
  NotesFileName = "Untitled";
  for (const char* face :
       {"DejaVu Sans", "Liberation Sans", "Arial", "Tahoma", "@Arial Unicode MS"})
    PreferFont(face);
  // Notes formatting: the format bar shows the empty notes.
  RichEditNotesSelectionChange();
  LoadAppSettings();
  // The menus have their captions before the Bible menu measures the bar.
  ApplyLanguage();
  BuildBibleMenu();
  if (!UnicodePlatform) BuildEncodingMenu();
  miCharset->menuAction()->setVisible(!UnicodePlatform);
  if (Shelf->Count() > 0) ChangeModule();
  else DisableWithoutModules();
  NotesFileName = "Untitled";
  ResetNotes();
  // The format bar shows the font new notes are typed in.
  FormatBar->ShowFont(QString::fromStdString(DefaultBibleFont.Name), DefaultBibleFont.Size);
  EnableFormatControls();
}

void TMainForm::CreateRichEdits() {
  RichEditBible = new TSuperRichEdit(this);
  RichEditSearch = new TSuperRichEdit(this);
  RichEditCompare = new TSuperRichEdit(this);
  RichEditNotes = new TSuperRichEdit(this);
  const struct {
    TSuperRichEdit* Edit;
    QWidget* Sheet;
    const char* Name;
    bool ReadOnly;
    bool LinkMode;
  } pages[] = {
      {RichEditBible, TabSheetBible, "RichEditBible", true, false},
      {RichEditSearch, TabSheetSearch, "RichEditSearch", true, true},
      {RichEditCompare, TabSheetCompare, "RichEditCompare", true, false},
      {RichEditNotes, TabSheetNotes, "RichEditNotes", false, false},
  };
  for (const auto& page : pages) {
    page.Edit->setObjectName(page.Name);
    page.Sheet->layout()->addWidget(page.Edit);
    page.Edit->SetHideSelection(false);
    page.Edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    page.Edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    page.Edit->setReadOnly(page.ReadOnly);
    page.Edit->LinkMode = page.LinkMode;
    // The reading pages part their verses and entries a little; the notes
    // show their paragraphs as written.
    if (page.ReadOnly) page.Edit->SetSpaceAfterParagraphs(kReadingSpaceAfter);
  }
  RichEditBible->OnMouseUp = Guarded([this](auto... mouse) { RichEditBibleMouseUp(mouse...); });
  for (TSuperRichEdit* edit : {RichEditSearch, RichEditCompare, RichEditNotes})
    edit->OnMouseUp = Guarded([this](auto... mouse) { RichEditCommonMouseUp(mouse...); });
  BibleCursor = new TPageCursor(*RichEditBible, TCursorStops::Verses);
  SearchCursor = new TPageCursor(*RichEditSearch, TCursorStops::Entries);
  // The loading label shows over the Compare page's text.
  StaticTextLoading->raise();
}

// The steps of a module change, at start-up and from the Bible menu. A
// module whose file cannot be read is reported and stays current, empty:
// the window then shows it so, not the text of the module before; so is a
// first chapter too large to show.
void TMainForm::ChangeModule() {
  RunHandler([] { MakeModuleCurrent(CurrentBible); });
  if (!UnicodePlatform) BuildEncodingMenu();
  ShowCurrentModule();
  PanelLeft->FillBookList();
  RunHandler([this] { RenderChapter(); });
}

void TMainForm::DisableWithoutModules() {
  miSearch->setEnabled(false);
  miBibleOptions->setEnabled(false);
  ToolButtonSearch->setEnabled(false);
  GotoCmd->setEnabled(false);
  ToolButtonOptions->setEnabled(false);
  ToolButtonCompare->setEnabled(false);
  PanelLeft->DisableTestaments();
  SpecialCmd->setVisible(false);
  // The title names the module shown, so it is set where the module changes.
  setWindowTitle(ToQString(ProgramName));
  ShowWelcome();
}

void TMainForm::ResetNotes() {
  RichEditNotes->clear();
  TCharAttributes attributes = RichEditNotes->DefAttributes();
  RichEditNotes->SetDefAttributes(QString::fromStdString(DefaultBibleFont.Name), attributes.Size,
                                  attributes.Style);
  RichEditNotes->SetModified(false);
}

TSuperRichEdit* TMainForm::ActiveRichEdit() const {
  switch (PageControl->currentIndex()) {
    case kSearchPage:
      return RichEditSearch;
    case kComparePage:
      return Parallel->WholeChapter() ? &Parallel->Page() : RichEditCompare;
    case kNotesPage:
      return RichEditNotes;
    default:
      return RichEditBible;
  }
}

bool TMainForm::NotesPageShows() const { return PageControl->currentIndex() == kNotesPage; }

bool TMainForm::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    ShowHint(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // Notes file commands: unsaved notes may keep the window open.
  bool canClose = true;
  FormCloseQuery(canClose);
  if (!canClose) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

// A settings file that cannot be written is reported, and the window still
// closes: the user asked to leave.
void TMainForm::FormClose() {
  RunHandler([this] { SaveAppSettings(); });
}

}  // namespace solvane
