// The left panel's controls: created, placed as its size changes, given the
// texts of the interface language, and hooked to its handlers.

#include "view/LeftPanel.h"

#include <QGroupBox>
#include <QRadioButton>

#include "platform/Application.h"
#include "platform/FormControls.h"
#include "platform/ListBox.h"

namespace solvane {

TLeftPanel::TLeftPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("PanelLeft");
  setFixedWidth(217);
  ListBoxBook = Named(new TListBox(this), "ListBoxBook");
  ListBoxBook->setGeometry(8, 8, 145, 201);
  ListBoxCh = Named(new TListBox(this), "ListBoxCh");
  ListBoxCh->setGeometry(160, 8, 49, 201);
  GroupBox = Named(new QGroupBox(this), "GroupBox");
  GroupBox->setGeometry(8, 211, 201, 39);
  RadioButtonOT = Named(new QRadioButton(GroupBox), "RadioButtonOT");
  RadioButtonOT->move(32, 15);
  RadioButtonNT = Named(new QRadioButton(GroupBox), "RadioButtonNT");
  RadioButtonNT->move(84, 15);
  RadioButtonALL = Named(new QRadioButton(GroupBox), "RadioButtonALL");
  RadioButtonALL->move(136, 15);
  HookControls();
}

// Only the user's selection in a list runs its action, also of the item
// already selected (the program selects with the list's signals blocked); a
// testament button's action runs when it becomes checked, by the user or by
// the program.
void TLeftPanel::HookControls() {
  ListBoxBook->OnClick = Guarded([this] { ListBoxBookClick(); });
  ListBoxCh->OnClick = Guarded([this] { ListBoxChClick(); });
  const std::pair<QRadioButton*, void (TLeftPanel::*)()> buttons[] = {
      {RadioButtonOT, &TLeftPanel::RadioButtonOTClick},
      {RadioButtonNT, &TLeftPanel::RadioButtonNTClick},
      {RadioButtonALL, &TLeftPanel::RadioButtonALLClick}};
  for (auto [button, click] : buttons)
    connect(button, &QRadioButton::toggled, this, [this, click](bool checked) {
      if (checked) RunHandler([this, click] { (this->*click)(); });
    });
}

// Controls without a caption of their own are announced by what they hold.
void TLeftPanel::ApplyLanguage() {
  Caption(RadioButtonOT, "OT", "ВЗ");
  Caption(RadioButtonNT, "NT", "НЗ");
  Caption(RadioButtonALL, "All", "Все");
  // A button keeps the size of the text it first had unless told again.
  for (QRadioButton* button : {RadioButtonOT, RadioButtonNT, RadioButtonALL}) button->adjustSize();
  AccessibleName(GroupBox, "Testaments", "Заветы");
  ListBoxBook->setAccessibleName(Pick("Books", "Книги"));
  ListBoxCh->setAccessibleName(Pick("Chapters", "Главы"));
}

// Qt sizes the panel after the window, so the panel follows its own changes
// of size.
void TLeftPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PanelLeftResize();
  PlaceLeftPanelRows();
}

void TLeftPanel::PanelLeftResize() {
  int panel = width();
  ListBoxBook->resize(panel - 72, ListBoxBook->height());
  ListBoxCh->move(panel - 57, ListBoxCh->y());
  GroupBox->resize(panel - 16, GroupBox->height());
  int group = GroupBox->width();
  RadioButtonNT->move(group / 2 - 16, RadioButtonNT->y());
  RadioButtonOT->move(group / 4 - 18, RadioButtonOT->y());
  RadioButtonALL->move(group / 2 + group / 4 - 14, RadioButtonALL->y());
}

// The lists fill the panel's height above the testament buttons.
void TLeftPanel::PlaceLeftPanelRows() {
  GroupBox->move(GroupBox->x(), height() - GroupBox->height() - 7);
  int listHeight = height() - GroupBox->height() - 18;
  ListBoxBook->resize(ListBoxBook->width(), listHeight);
  ListBoxCh->resize(ListBoxCh->width(), listHeight);
}

void TLeftPanel::FocusBookList() { ListBoxBook->setFocus(); }

void TLeftPanel::DisableTestaments() { GroupBox->setEnabled(false); }

}  // namespace solvane
