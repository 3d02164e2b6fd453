/*
 * Keeps Back and Forward in step with a history of places, and turns toolbar buttons, shortcuts
 * and mouse buttons into the same two actions. A move made elsewhere comes in through Record,
 * which only updates the history and the enabled state. A triggered action or a listed place asks
 * Here for the current place, steps the history and hands the result to OnPlaceChosen. Both
 * callbacks must be set before an action can run, as calling an empty std::function throws.
 */
#include "view/NavigationHistory.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include "app/ToolBarButton.h"
#include "platform/ActionLink.h"
#include "platform/Application.h"
#include "platform/FormControls.h"
#include "platform/QtText.h"
#include "platform/ThemedIcon.h"

namespace solvane {

namespace {

// Room for the arrow that opens the list beside the icon.
constexpr int kHistoryButtonWidth = 36;

QAction* NewHistoryAction(QWidget* window, const char* name, const QKeySequence& shortcut,
                          const char* icon) {
  auto* action = Named(new QAction(window), name);
  action->setShortcut(shortcut);
  action->setIcon(ThemedIcon(icon));
  // Disabled until EnableButtons finds a place to go to, as the history starts with none.
  action->setEnabled(false);
  // Adding the action to the window lets its shortcut work wherever the focus is in it.
  window->addAction(action);
  return action;
}

}  // namespace

TNavigationHistory::TNavigationHistory(QToolBar* bar, QWidget* window)
    : QObject(window), window_(window) {
  BackCmd = NewHistoryAction(window, "BackCmd", Qt::ALT | Qt::Key_Left, "back");
  ForwardCmd = NewHistoryAction(window, "ForwardCmd", Qt::ALT | Qt::Key_Right, "forward");
  connect(BackCmd, &QAction::triggered, this, Guarded([this] { GoBack(); }));
  connect(ForwardCmd, &QAction::triggered, this, Guarded([this] { GoForward(); }));
  ToolButtonBack = NewHistoryButton(bar, "ToolButtonBack", BackCmd);
  ToolButtonForward = NewHistoryButton(bar, "ToolButtonForward", ForwardCmd);
  // The mouse's buttons reach whichever control is under the pointer.
  qApp->installEventFilter(this);
}

QToolButton* TNavigationHistory::NewHistoryButton(QToolBar* bar, const char* name,
                                                  QAction* action) {
  QToolButton* button = NewToolButton(bar, name, nullptr);
  LinkToAction(button, action);
  button->setFixedWidth(kHistoryButtonWidth);
  auto* menu = new QMenu(button);
  menu->setObjectName(QString(name) + "Places");
  // Tells the two lists apart by the action, so BackCmd must be assigned before the first button
  // is made.
  bool back = action == BackCmd;
  connect(menu, &QMenu::aboutToShow, this, [this, menu, back] { ListPlaces(menu, back); });
  button->setMenu(menu);
  button->setPopupMode(QToolButton::MenuButtonPopup);
  return button;
}

void TNavigationHistory::ApplyLanguage() {
  BackCmd->setText(Pick("Back", "Назад"));
  ForwardCmd->setText(Pick("Forward", "Вперёд"));
  Hint(ToolButtonBack, "Back (Alt+Left)", "Назад (Alt+Стрелка влево)");
  Hint(ToolButtonForward, "Forward (Alt+Right)", "Вперёд (Alt+Стрелка вправо)");
}

// Titles are read as the list opens, so they are those of the module shown.
void TNavigationHistory::ListPlaces(QMenu* menu, bool back) {
  menu->clear();
  const auto& places = back ? history_.BackPlaces() : history_.ForwardPlaces();
  // Steps count from 1: the third item shows places[2], is named Place3 and moves three steps at
  // once.
  for (size_t steps = 1; steps <= places.size(); ++steps) {
    QAction* item = menu->addAction(ToQString(PlaceName(places[steps - 1])));
    item->setObjectName(QString("Place%1").arg(steps));
    connect(item, &QAction::triggered, this,
            Guarded([this, back, steps] { back ? GoBack(steps) : GoForward(steps); }));
  }
}

void TNavigationHistory::Record(const RActiveVerse& left, const RActiveVerse& to) {
  history_.Move(left, to);
  EnableButtons();
}

void TNavigationHistory::GoBack(size_t steps) {
  // Read before the history moves and the window shows another place.
  RActiveVerse here = Here();
  Go(history_.Back(here, steps));
}

void TNavigationHistory::GoForward(size_t steps) {
  RActiveVerse here = Here();
  Go(history_.Forward(here, steps));
}

void TNavigationHistory::Go(const RActiveVerse& place) {
  EnableButtons();
  OnPlaceChosen(place);
}

void TNavigationHistory::EnableButtons() {
  BackCmd->setEnabled(!history_.BackPlaces().empty());
  ForwardCmd->setEnabled(!history_.ForwardPlaces().empty());
}

// The release is left to the control, so only the press moves.
bool TNavigationHistory::eventFilter(QObject* watched, QEvent* event) {
  // Events also reach objects that are not widgets, which the cast below could not take.
  if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType()) return false;
  // Dialogs and pop-ups are windows of their own, so presses there pass through.
  if (static_cast<QWidget*>(watched)->window() != window_) return false;
  Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
  if (button == Qt::BackButton) BackCmd->trigger();
  else if (button == Qt::ForwardButton) ForwardCmd->trigger();
  else return false;
  // Consumed even when the action is disabled, so the press does not go on to the control or its
  // parents.
  return true;
}

}  // namespace solvane
