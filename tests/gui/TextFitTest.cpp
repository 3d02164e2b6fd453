// Every caption of the main window and its dialogs fits its control at the
// desktop's font size, in either language: the text measured in the
// control's font, with the room the style gives a check box's or a radio
// button's indicator and a push button's margins.

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <string>
#include <vector>

#include "WindowTest.h"

namespace solvane::test {
namespace {

// The width a caption needs, "&" and the marks of a rich text left out.
int TextWidth(const QWidget& control, QString text) {
  if (Qt::mightBeRichText(text)) {
    QTextDocument rich;
    rich.setHtml(text);
    text = rich.toPlainText();
  }
  text.remove(QRegularExpression("&(?!&)"));
  return QFontMetrics(control.font()).horizontalAdvance(text);
}

int RoomBesideText(const QWidget& control) {
  const QStyle* style = control.style();
  if (qobject_cast<const QCheckBox*>(&control))
    return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &control) +
           style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &control);
  if (qobject_cast<const QRadioButton*>(&control))
    return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &control) +
           style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &control);
  if (qobject_cast<const QPushButton*>(&control))
    return 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &control);
  return 0;
}

// The captions, with what they need against what they have.
std::vector<std::string> ClippedCaptions(QWidget& root) {
  std::vector<std::string> clipped;
  for (QWidget* control : root.findChildren<QWidget*>()) {
    QString text;
    if (auto* button = qobject_cast<QAbstractButton*>(control);
        button && (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button) ||
                   qobject_cast<QPushButton*>(button)))
      text = button->text();
    else if (auto* label = qobject_cast<QLabel*>(control); label && !label->wordWrap())
      text = label->text();
    if (text.trimmed().isEmpty()) continue;
    int needed = TextWidth(*control, text) + RoomBesideText(*control);
    int width = control->contentsRect().width();
    if (needed > width)
      clipped.push_back(control->objectName().toStdString() + " \"" + text.toStdString() +
                        "\" needs " + std::to_string(needed) + " of " + std::to_string(width));
  }
  return clipped;
}

class TextFitTest : public TWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TextFitTest, EveryCaptionFitsItsControl) {
  TMainForm& form = StartShown();
  if (GetParam()) form.miRussianClick();
  // A page is laid out only once it shows: each shows before it is measured.
  auto& pages = Control<QTabWidget>("PageControl");
  for (int page = pages.count() - 1; page >= 0; --page) form.ShowPage(page);
  // The dialogs are the window's children; each is laid out as it shows.
  const QList<QDialog*> dialogs = form.findChildren<QDialog*>();
  for (QDialog* dialog : dialogs) dialog->show();
  EXPECT_EQ(ClippedCaptions(form), std::vector<std::string>{});
  for (QDialog* dialog : dialogs) dialog->hide();
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::Values(false, true),
                         [](const auto& language) {
                           return std::string(language.param ? "Russian" : "English");
                         });

}  // namespace
}  // namespace solvane::test
