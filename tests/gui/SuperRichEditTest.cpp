// The pages' rich edit under real mouse events: navy text as links in link
// mode, and no caret while read-only.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CaretPlaces.h"
#include "view/SuperRichEdit.h"

namespace solvane::test {
namespace {

// A page of the Search page's shape: each paragraph opens with a navy
// reference, then black text.
const char kResults[] =
    "{\\rtf1\\ansi{\\fonttbl{\\f1 DejaVu Sans;}}\r\n"
    "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}\r\n"
    "\\f1\\cf1\\fs24\r\n"
    "\\cf3  Gen 1:1\\cf1  In the beginning\\par\r\n"
    "\\cf3  John 3:16\\cf1  For God so loved\\par\r\n"
    "}\r\n";
constexpr int kSecondParagraph = 26;  // " Gen 1:1 In the beginning" and its break
const QString kSecondReference = " John 3:16";

class SuperRichEditTest : public ::testing::Test {
 protected:
  SuperRichEditTest() {
    edit.LoadFromStream(kResults);
    edit.resize(400, 200);
    edit.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&edit));
    // Qt reports a move only to a new place: the pointer starts off the
    // control, wherever the last case left it.
    QCursor::setPos(edit.mapToGlobal(QPoint(edit.width() + 50, edit.height() + 50)));
  }

  QPoint PointAt(int position) const { return test::PointAt(edit, position); }

  // The pointer comes to rest over `position`, with no button held.
  void MoveTo(int position) { QTest::mouseMove(edit.viewport(), PointAt(position)); }

  std::pair<int, int> Selection() const { return SelectionOf(edit); }

  Qt::CursorShape PointerShape() const { return edit.viewport()->cursor().shape(); }

  TSuperRichEdit edit;
};

// Positions inside the second paragraph: in its reference, on its very
// first position, and in the black word after it.
const struct {
  int Offset;
  bool Navy;
} kPointerPlaces[] = {{4, true}, {0, true}, {13, false}};

TEST_F(SuperRichEditTest, InLinkModeThePointerIsAHandOverNavyTextOnly) {
  edit.LinkMode = true;
  const Qt::CursorShape standard = PointerShape();
  ASSERT_NE(standard, Qt::PointingHandCursor);
  for (const auto& place : kPointerPlaces) {
    MoveTo(kSecondParagraph + place.Offset);
    EXPECT_EQ(PointerShape(), place.Navy ? Qt::PointingHandCursor : standard) << place.Offset;
  }
  MoveTo(kSecondParagraph + 4);
  QTest::mouseClick(edit.viewport(), Qt::LeftButton, {}, PointAt(kSecondParagraph + 4));
  EXPECT_EQ(PointerShape(), standard) << "a release puts the standard pointer back";
}

TEST_F(SuperRichEditTest, WithoutLinkModeThePointerNeverChanges) {
  const Qt::CursorShape standard = PointerShape();
  for (const auto& place : kPointerPlaces) {
    MoveTo(kSecondParagraph + place.Offset);
    EXPECT_EQ(PointerShape(), standard) << place.Offset;
    QTest::mouseClick(edit.viewport(), Qt::LeftButton, {},
                      PointAt(kSecondParagraph + place.Offset));
    EXPECT_TRUE(edit.LinkText.isEmpty()) << place.Offset;
  }
}

// What the press handler finds, and what stays after the press: the
// link's text and the caret at its start.
TEST_F(SuperRichEditTest, APressOnNavyTextCapturesTheWholeRunBeforeThePressHandlerRuns) {
  edit.LinkMode = true;
  QString seen;
  std::pair<int, int> selectionSeen;
  edit.OnMouseDown = [&](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
    seen = edit.LinkText;
    selectionSeen = Selection();
  };
  for (const auto& place : kPointerPlaces) {
    int position = kSecondParagraph + place.Offset;
    MoveTo(position);
    QTest::mousePress(edit.viewport(), Qt::LeftButton, {}, PointAt(position));
    EXPECT_EQ(seen, place.Navy ? kSecondReference : QString()) << place.Offset;
    int caret = place.Navy ? kSecondParagraph : position;
    EXPECT_EQ(selectionSeen, std::make_pair(caret, caret)) << place.Offset;
    EXPECT_EQ(Selection(), selectionSeen) << place.Offset;
    QTest::mouseRelease(edit.viewport(), Qt::LeftButton, {}, PointAt(position));
    EXPECT_EQ(edit.LinkText, seen) << "the text lives until the next press";
    EXPECT_EQ(Selection(), selectionSeen) << place.Offset;
  }
}

// The probes move the caret over every character they read; the window
// hears only of where it ends.
TEST_F(SuperRichEditTest, ColourProbesReportOnlyTheSelectionTheyLeave) {
  edit.LinkMode = true;
  std::vector<std::pair<int, int>> reported;
  edit.OnSelectionChange = [&] { reported.push_back(Selection()); };
  MoveTo(kSecondParagraph + 4);
  EXPECT_EQ(reported,
            (std::vector<std::pair<int, int>>{{kSecondParagraph + 4, kSecondParagraph + 4}}));
  reported.clear();
  QTest::mousePress(edit.viewport(), Qt::LeftButton, {}, PointAt(kSecondParagraph + 4));
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.back(), std::make_pair(kSecondParagraph, kSecondParagraph));
  EXPECT_LE(reported.size(), 2u) << "Qt's own caret move, then the link's start";
  QTest::mouseRelease(edit.viewport(), Qt::LeftButton, {}, PointAt(kSecondParagraph + 4));
}

TEST_F(SuperRichEditTest, AReadOnlyControlShowsNoCaretAfterItShowsAndAfterEveryMouseEvent) {
  EXPECT_GT(edit.cursorWidth(), 0) << "an editable control keeps its caret";
  edit.setReadOnly(true);
  EXPECT_EQ(edit.cursorWidth(), 0) << "made read-only";
  edit.hide();
  edit.setCursorWidth(1);  // as a window made anew would have it
  edit.show();
  EXPECT_EQ(edit.cursorWidth(), 0) << "shown";
  edit.LinkMode = true;
  QWidget* viewport = edit.viewport();
  QPoint point = PointAt(kSecondParagraph + 4);
  const struct {
    const char* Name;
    std::function<void()> Event;
  } events[] = {
      {"move", [&] { QTest::mouseMove(viewport, point); }},
      {"press", [&] { QTest::mousePress(viewport, Qt::LeftButton, {}, point); }},
      {"release", [&] { QTest::mouseRelease(viewport, Qt::LeftButton, {}, point); }},
  };
  for (const auto& event : events) {
    edit.setCursorWidth(1);
    event.Event();
    EXPECT_EQ(edit.cursorWidth(), 0) << event.Name;
  }
}

}  // namespace
}  // namespace solvane::test
