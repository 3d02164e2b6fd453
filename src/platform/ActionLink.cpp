#include "platform/ActionLink.h"

#include <type_traits>

namespace solvane {

namespace {

// The item keeps its action, so that a caption set later can show the
// action's shortcut.
constexpr char kLinkedAction[] = "linkedAction";

// A tool button's visibility belongs to its place in the tool bar and it has
// a hint of its own, so only menu items follow those of the action.
template <typename Client>
void FollowStates(Client* client, QAction* action) {
  auto follow = [client, action] {
    client->setEnabled(action->isEnabled());
    if constexpr (std::is_same_v<Client, QAction>) {
      client->setVisible(action->isVisible());
      client->setStatusTip(action->statusTip());
    }
    if (action->isCheckable()) client->setChecked(action->isChecked());
  };
  client->setCheckable(action->isCheckable());
  follow();
  QObject::connect(action, &QAction::changed, client, follow);
}

}  // namespace

void LinkToAction(QAction* item, QAction* action) {
  item->setProperty(kLinkedAction, QVariant::fromValue(static_cast<QObject*>(action)));
  FollowStates(item, action);
  QObject::connect(item, &QAction::triggered, action, [action] { action->trigger(); });
}

void LinkToAction(QToolButton* button, QAction* action) {
  button->setIcon(action->icon());
  FollowStates(button, action);
  QObject::connect(button, &QToolButton::clicked, action, [action] { action->trigger(); });
}

QAction* LinkedAction(const QAction* item) {
  return qobject_cast<QAction*>(item->property(kLinkedAction).value<QObject*>());
}

QString CaptionWithShortcut(const QString& caption, const QAction* action) {
  QString keys = action ? action->shortcut().toString(QKeySequence::NativeText) : QString();
  return keys.isEmpty() ? caption : caption + '\t' + keys;
}

}  // namespace solvane
