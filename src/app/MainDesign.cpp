// The controls of the main window as it is designed: created once, named,
// placed. What they do is hooked elsewhere.

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/MainForm.h"
#include "app/ToolBarButton.h"
#include "notes/FormatBar.h"
#include "platform/ActionLink.h"
#include "platform/FormControls.h"
#include "platform/Splitter.h"
#include "richtext/PageCapacity.h"
#include "study/StudyPage.h"
#include "view/LeftPanel.h"
#include "view/NavigationHistory.h"
#include "view/PlaceHeading.h"

namespace solvane {

namespace {

QToolButton* LinkedToolButton(QToolBar* bar, const char* name, QAction* action) {
  auto* button = NewToolButton(bar, name, static_cast<const char*>(nullptr));
  LinkToAction(button, action);
  return button;
}

}  // namespace

void TMainForm::CreateToolBar() {
  StandardToolBar = Named(new QToolBar(this), "StandardToolBar");
  StandardToolBar->setMovable(false);
  StandardToolBar->setFloatable(false);
  StandardToolBar->setIconSize(QSize(16, 16));
  StandardToolBar->toggleViewAction()->setVisible(false);
  addToolBar(Qt::TopToolBarArea, StandardToolBar);
  QToolBar* bar = StandardToolBar;
  ToolButtonNew = LinkedToolButton(bar, "ToolButtonNew", FileNewCmd);
  ToolButtonOpen = LinkedToolButton(bar, "ToolButtonOpen", FileOpenCmd);
  ToolButtonSave = LinkedToolButton(bar, "ToolButtonSave", FileSaveCmd);
  ToolButtonPrint = LinkedToolButton(bar, "ToolButtonPrint", FilePrintCmd);
  bar->addSeparator();
  History = new TNavigationHistory(bar, this);
  bar->addSeparator();
  ToolButtonSearch = LinkedToolButton(bar, "ToolButtonSearch", SearchCmd);
  ToolButtonGoto = LinkedToolButton(bar, "ToolButtonGoto", GotoCmd);
  bar->addSeparator();
  ToolButtonCut = LinkedToolButton(bar, "ToolButtonCut", EditCutCmd);
  ToolButtonCopy = LinkedToolButton(bar, "ToolButtonCopy", EditCopyCmd);
  ToolButtonPaste = LinkedToolButton(bar, "ToolButtonPaste", EditPasteCmd);
  ToolButtonUndo = LinkedToolButton(bar, "ToolButtonUndo", EditUndoCmd);
  bar->addSeparator();
  ToolButtonCompare = NewToolButton(bar, "ToolButtonCompare", "compare");
  ToolButtonOptions = NewToolButton(bar, "ToolButtonOptions", "options");
  bar->addSeparator();
  FormatBar = new TFormatBar(bar, this);
}

void TMainForm::CreatePages() {
  PageControl = Named(new QTabWidget(this), "PageControl");
  // What a page shows is measured at this width (richtext/PageCapacity.h),
  // with room for the frames, the scroll bar and the notes' margins.
  constexpr int kPageChrome = 48;
  PageControl->setMinimumWidth(kNarrowestPageText + kPageChrome);
  TabSheetBible = Named(new QWidget(PageControl), "TabSheetBible");
  TabSheetSearch = Named(new QWidget(PageControl), "TabSheetSearch");
  TabSheetCompare = Named(new QWidget(PageControl), "TabSheetCompare");
  TabSheetNotes = Named(new QWidget(PageControl), "TabSheetNotes");
  // The tabs take their captions from the language table.
  for (QWidget* sheet : {TabSheetBible, TabSheetSearch, TabSheetCompare, TabSheetNotes}) {
    PageControl->addTab(sheet, QString());
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
  }
  StudyPage = new TStudyPage(PageControl);
  PageControl->addTab(StudyPage, QString());
  PlaceHeading = new TPlaceHeading(TabSheetBible);
  TabSheetBible->layout()->addWidget(PlaceHeading);
  StaticTextLoading = Named(new QLabel(TabSheetCompare), "StaticTextLoading");
  StaticTextLoading->setGeometry(8, 0, 67, 24);
  StaticTextLoading->hide();
}

// The ruler strip, the left panel, the splitter and the pages fill the
// window below the tool bar.
void TMainForm::CreateCentre() {
  auto* centre = new QWidget(this);
  auto* column = new QVBoxLayout(centre);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  Ruler = Named(new QFrame(centre), "Ruler");
  Ruler->setFixedHeight(6);
  Bevel1 = Named(new QFrame(Ruler), "Bevel1");
  Bevel1->setFrameShape(QFrame::HLine);
  // A sunken line one pixel high would show only its light half.
  Bevel1->setFrameShadow(QFrame::Plain);
  QPalette shadow = Bevel1->palette();
  shadow.setColor(QPalette::WindowText, shadow.color(QPalette::Dark));
  Bevel1->setPalette(shadow);
  Bevel1->setGeometry(0, 0, 4000, 1);
  column->addWidget(Ruler);
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  PanelLeft = new TLeftPanel(this);
  Splitter = Named(new TSplitter(PanelLeft, centre), "Splitter");
  Splitter->OnCanResize = [this](int newSize, bool& accept) { SplitterCanResize(newSize, accept); };
  Splitter->OnMoved = [this] { SplitterMoved(); };
  CreatePages();
  row->addWidget(PanelLeft);
  row->addWidget(Splitter);
  row->addWidget(PageControl, 1);
  column->addLayout(row, 1);
  setCentralWidget(centre);
}

void TMainForm::CreateStatusBar() {
  StatusBar = Named(new QStatusBar(this), "StatusBar");
  StatusBar->setSizeGripEnabled(false);
  const int widths[4] = {120, 60, 120, 60};
  for (int i = 0; i < 4; ++i) {
    auto* panel = new QLabel(StatusBar);
    panel->setObjectName(QString("StatusPanel%1").arg(i));
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    panel->setMinimumWidth(widths[i]);
    if (i < 3) panel->setFixedWidth(widths[i]);
    if (i == 1) panel->setAlignment(Qt::AlignCenter);
    // The last panel takes the rest of the bar, as the copyright may be long.
    StatusBar->addWidget(panel, i == 3 ? 1 : 0);
    StatusPanels[i] = panel;
  }
  setStatusBar(StatusBar);
}

}  // namespace solvane
