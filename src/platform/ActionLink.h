#pragma once
// A menu item or tool button bound to an action: the action's enabled,
// visible and checked states follow onto the client, and clicking the client
// runs the action. A menu item shows the action's hint as well; its caption
// is its own, with the action's shortcut beside it, and a tool button keeps
// a hint of its own: the language switch sets both.

#include <QAction>
#include <QToolButton>

namespace solvane {

void LinkToAction(QAction* item, QAction* action);
void LinkToAction(QToolButton* button, QAction* action);

// The action a menu item is bound to, or null.
QAction* LinkedAction(const QAction* item);

// A menu item's caption with the shortcut of its action shown beside it.
QString CaptionWithShortcut(const QString& caption, const QAction* action);

}  // namespace solvane
