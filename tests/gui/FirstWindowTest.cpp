// The first window, with no tools.ini: centred on the screen's free area,
// never larger than it, and no wider than lines are easy to read. ctest runs
// this case on offscreen screens of several sizes (tests/gui/CMakeLists.txt);
// SOLVANE_TEST_SCREEN names the size the case must find itself on.

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "WindowTest.h"
#include "support/QGeometryPrinter.h"

namespace solvane::test {
namespace {

constexpr int kReadableWidth = 1200;

class TFirstWindowTest : public TWindowTest {};

TEST_F(TFirstWindowTest, StartsCentredInsideTheScreenAndNoWiderThanReadable) {
  QScreen& screen = *QGuiApplication::primaryScreen();
  if (const char* size = std::getenv("SOLVANE_TEST_SCREEN")) {
    ASSERT_EQ(QString("%1x%2").arg(screen.size().width()).arg(screen.size().height()), size);
  }
  ASSERT_FALSE(home.Exists("tools.ini"));
  TMainForm& form = Start();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QCoreApplication::processEvents();
  QRect area = screen.availableGeometry();
  QRect frame = form.frameGeometry();
  EXPECT_TRUE(area.contains(frame)) << testing::PrintToString(frame);
  EXPECT_LE(frame.width(), kReadableWidth);
  EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1);
  EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1);
  // Room for the desktop around it, where the screen has it to give.
  EXPECT_LT(frame.height(), area.height());
  EXPECT_GE(frame.width(), std::min(area.width() - 100, kReadableWidth));
}

}  // namespace
}  // namespace solvane::test
