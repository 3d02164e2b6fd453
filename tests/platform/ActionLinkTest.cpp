// Menu items and tool buttons bound to an action.

#include <gtest/gtest.h>

#include <QMenu>

#include "platform/ActionLink.h"
#include "support/QStringPrinter.h"

namespace solvane::test {
namespace {

class ActionLinkTest : public ::testing::Test {
 protected:
  ActionLinkTest() { action.setShortcut(Qt::CTRL | Qt::Key_N); }

  QAction action;
  QMenu menu;
  // Declared after menu, because members are initialised in the order of their declaration and
  // this one calls into menu, which owns the item.
  QAction* item = menu.addAction(QString());
};

TEST_F(ActionLinkTest, AMenuItemShowsTheHintItsActionIsGivenLater) {
  action.setStatusTip("Create a new file");
  LinkToAction(item, &action);
  EXPECT_EQ(item->statusTip(), "Create a new file");
  // Changed after linking: a hint copied once would still read "Create a new file" here.
  action.setStatusTip("Another hint");
  EXPECT_EQ(item->statusTip(), "Another hint");
}

TEST_F(ActionLinkTest, AMenuItemKnowsItsActionForTheShortcutBesideItsCaption) {
  EXPECT_EQ(LinkedAction(item), nullptr);
  // The caption must also be built for an unlinked item, whose action is null.
  EXPECT_EQ(CaptionWithShortcut("&New", LinkedAction(item)), "&New");
  LinkToAction(item, &action);
  EXPECT_EQ(LinkedAction(item), &action);
  EXPECT_EQ(CaptionWithShortcut("&New", LinkedAction(item)), "&New\tCtrl+N");
}

TEST_F(ActionLinkTest, AToolButtonKeepsAHintOfItsOwn) {
  QToolButton button;
  // Set before linking, so the test shows that neither the link nor a later change of the action
  // replaces it.
  button.setStatusTip("Create");
  LinkToAction(&button, &action);
  action.setStatusTip("Create a new file");
  EXPECT_EQ(button.statusTip(), "Create");
}

}  // namespace
}  // namespace solvane::test
