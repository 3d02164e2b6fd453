#pragma once
// A menu item or tool button bound to an action: the action's enabled,
// visible and checked states follow onto the client, and clicking the client
// runs the action. The client keeps a caption and hint of its own, which the
// language switch sets.

#include <QAction>
#include <QToolButton>

namespace solvane {

void LinkToAction(QAction* item, QAction* action);
void LinkToAction(QToolButton* button, QAction* action);

// A menu item's caption with the shortcut of its action shown beside it.
QString CaptionWithShortcut(const QString& caption, const QAction* action);

}  // namespace solvane
