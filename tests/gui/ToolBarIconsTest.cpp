// The tool bar's icons read on the bar in the dark theme, and are drawn as
// they always were in the light one; drawn at the screen's pixels.

#include <QAction>
#include <QDir>
#include <QImage>
#include <QToolBar>
#include <QToolButton>

#include "WindowTest.h"
#include "platform/QtText.h"
#include "platform/ThemedIcon.h"
#include "richtext/Contrast.h"

namespace solvane::test {
namespace {

constexpr QSize kIconSize(16, 16);
constexpr double kHighDensity = 2;

class TToolBarIconsTest : public TWindowTest {
 protected:
  void Choose(const char* theme) {
    Control<QAction>(theme).trigger();
    QCoreApplication::processEvents();
  }

  std::vector<QToolButton*> ButtonsWithIcons() {
    std::vector<QToolButton*> buttons;
    for (QToolButton* button : Control<QToolBar>("StandardToolBar").findChildren<QToolButton*>())
      // Qt's own button that opens what does not fit has an arrow of Qt's.
      if (!button->icon().isNull() && !button->objectName().startsWith("qt_"))
        buttons.push_back(button);
    return buttons;
  }

  QImage Drawn(QToolButton& button) {
    return button.icon().pixmap(kIconSize, kHighDensity).toImage();
  }
};

// Every pixel the icon covers fully is one of its colours as shown; each
// must stand out from the bar the button shows.
TEST_F(TToolBarIconsTest, EveryIconColourReadsOnTheDarkBar) {
  TMainForm& form = StartShown();
  Choose("miThemeDark");
  std::vector<QToolButton*> buttons = ButtonsWithIcons();
  ASSERT_GE(buttons.size(), 15u);
  for (QToolButton* button : buttons) {
    SCOPED_TRACE(button->objectName().toStdString());
    QImage shown = button->grab().toImage();
    QColor bar = shown.pixelColor(0, 0);
    EXPECT_EQ(bar, form.palette().color(QPalette::Window));
    QImage drawn = Drawn(*button);
    ASSERT_EQ(drawn.size(), kIconSize * kHighDensity) << "drawn at the screen's pixels";
    int covered = 0;
    double least = 21;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x) {
        QColor pixel = drawn.pixelColor(x, y);
        if (pixel.alpha() < 250) continue;
        ++covered;
        least = std::min(least, ContrastRatio(RgbOf(pixel), RgbOf(bar)));
      }
    EXPECT_GT(covered, 20);
    EXPECT_GE(least, 3.0);
  }
}

// The light bar shows the drawings' own colours, back from dark too.
TEST_F(TToolBarIconsTest, TheLightBarShowsTheIconsAsDrawn) {
  StartShown();
  for (const char* theme : {"miThemeLight", "miThemeDark", "miThemeLight"}) Choose(theme);
  QStringList files = QDir(":/icons").entryList({"*.svg"});
  ASSERT_GE(files.size(), 15);
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    QImage drawn =
        ThemedIcon(file.chopped(4).toUtf8().constData()).pixmap(kIconSize, kHighDensity).toImage();
    EXPECT_EQ(drawn, QIcon(":/icons/" + file).pixmap(kIconSize, kHighDensity).toImage());
  }
}

}  // namespace
}  // namespace solvane::test
