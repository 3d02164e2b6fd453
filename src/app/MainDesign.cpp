// The controls of the main window as it is designed: created once, named,
// placed. What they do is hooked elsewhere.

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/MainForm.h"
#include "platform/ActionLink.h"
#include "platform/ListBox.h"
#include "platform/Panel.h"
#include "platform/Splitter.h"
#include "platform/UpDown.h"
#include "richtext/PageCapacity.h"

namespace solvane {

namespace {

constexpr QSize kToolButtonSize(24, 23);
// Room for three digits in this desktop's font, and arrows as tall as the edit.
constexpr int kSizeEditWidth = 34;
constexpr QSize kUpDownSize(15, 22);

QToolButton* NewToolButton(QToolBar* bar, const char* name, const char* icon,
                           bool checkable = false) {
  auto* button = new QToolButton(bar);
  button->setObjectName(name);
  button->setAutoRaise(true);
  button->setFixedSize(kToolButtonSize);
  if (icon) button->setIcon(QIcon(QString(":/icons/%1.svg").arg(icon)));
  button->setCheckable(checkable);
  bar->addWidget(button);
  return button;
}

QToolButton* LinkedToolButton(QToolBar* bar, const char* name, QAction* action) {
  auto* button = NewToolButton(bar, name, static_cast<const char*>(nullptr));
  LinkToAction(button, action);
  return button;
}

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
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
  ToolButtonSearch = LinkedToolButton(bar, "ToolButtonSearch", SearchCmd);
  bar->addSeparator();
  ToolButtonCut = LinkedToolButton(bar, "ToolButtonCut", EditCutCmd);
  ToolButtonCopy = LinkedToolButton(bar, "ToolButtonCopy", EditCopyCmd);
  ToolButtonPaste = LinkedToolButton(bar, "ToolButtonPaste", EditPasteCmd);
  ToolButtonUndo = LinkedToolButton(bar, "ToolButtonUndo", EditUndoCmd);
  bar->addSeparator();
  ToolButtonCompare = NewToolButton(bar, "ToolButtonCompare", "compare");
  ToolButtonOptions = NewToolButton(bar, "ToolButtonOptions", "options");
  bar->addSeparator();
  FontName = Named(new QComboBox(bar), "FontName");
  FontName->setEditable(true);
  FontName->setInsertPolicy(QComboBox::NoInsert);
  FontName->setMaxVisibleItems(10);
  FontName->setMinimumContentsLength(18);
  bar->addWidget(FontName);
  FontSize = Named(new QLineEdit(bar), "FontSize");
  FontSize->setFixedWidth(kSizeEditWidth);
  bar->addWidget(FontSize);
  UpDown1 = Named(new TUpDown(FontSize, 0, 100, bar), "UpDown1");
  UpDown1->setFixedSize(kUpDownSize);
  UpDown1->SetPosition(0);
  bar->addWidget(UpDown1);
  bar->addSeparator();
  ToolButtonBold = NewToolButton(bar, "ToolButtonBold", "bold", true);
  ToolButtonItalic = NewToolButton(bar, "ToolButtonItalic", "italic", true);
  ToolButtonUnderline = NewToolButton(bar, "ToolButtonUnderline", "underline", true);
  bar->addSeparator();
  LeftAlign = NewToolButton(bar, "LeftAlign", "align-left", true);
  CenterAlign = NewToolButton(bar, "CenterAlign", "align-centre", true);
  RightAlign = NewToolButton(bar, "RightAlign", "align-right", true);
  AlignGroup = Named(new QButtonGroup(this), "AlignGroup");
  AlignGroup->addButton(LeftAlign, 0);
  AlignGroup->addButton(CenterAlign, 2);
  AlignGroup->addButton(RightAlign, 1);
  bar->addSeparator();
  ToolButtonBullets = NewToolButton(bar, "ToolButtonBullets", "bullets", true);
}

void TMainForm::CreateLeftPanel() {
  PanelLeft = Named(new TPanel(this), "PanelLeft");
  PanelLeft->setFixedWidth(217);
  ListBoxBook = Named(new TListBox(PanelLeft), "ListBoxBook");
  ListBoxBook->setGeometry(8, 8, 145, 201);
  ListBoxCh = Named(new TListBox(PanelLeft), "ListBoxCh");
  ListBoxCh->setGeometry(160, 8, 49, 201);
  GroupBox = Named(new QGroupBox(PanelLeft), "GroupBox");
  GroupBox->setGeometry(8, 211, 201, 39);
  RadioButtonOT = Named(new QRadioButton("OT", GroupBox), "RadioButtonOT");
  RadioButtonOT->move(32, 15);
  RadioButtonNT = Named(new QRadioButton("NT", GroupBox), "RadioButtonNT");
  RadioButtonNT->move(84, 15);
  RadioButtonALL = Named(new QRadioButton("All", GroupBox), "RadioButtonALL");
  RadioButtonALL->move(136, 15);
  PanelLeft->OnResize = [this] {
    PanelLeftResize();
    PlaceLeftPanelRows();
  };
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
  CreateLeftPanel();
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
