// The main window's layout: the splitter keeps the left panel in bounds, the
// notes and the format bar follow the window's size, the hint line of the
// status bar.

#include <QStatusBar>
#include <QTabWidget>
#include <algorithm>

#include "app/MainForm.h"
#include "library/Shelf.h"
#include "notes/FormatBar.h"
#include "platform/Dialogs.h"
#include "platform/SystemFacts.h"
#include "view/LeftPanel.h"
#include "view/SuperRichEdit.h"

namespace solvane {

namespace {

constexpr int kMinPanelWidth = 136;
constexpr int kMaxPanelWidth = 499;

}  // namespace

void TMainForm::FormResize() {
  // Notes formatting: the margins and the format bar follow the new size.
  InsetNotesText();
  RichEditNotesSelectionChange();
  FormatBar->DeselectFaceName();
  ActiveRichEdit()->viewport()->update();
  HideViewCaret();
}

void TMainForm::FormPaint() { HideViewCaret(); }

void TMainForm::HideViewCaret() {
  if (!NotesPageShows()) ActiveRichEdit()->HideCaret();
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TMainForm::paintEvent(QPaintEvent* event) {
  QMainWindow::paintEvent(event);
  FormPaint();
}

void TMainForm::SplitterCanResize(int newSize, bool& accept) {
  accept = PanelWidthInLimits(newSize, this->width()) == newSize;
}

int TMainForm::PanelWidthInLimits(int width, int windowWidth) const {
  int besidePanel = minimumSizeHint().width() - PanelLeft->width();
  int room = std::max(windowWidth - besidePanel, kMinPanelWidth);
  return std::clamp(width, kMinPanelWidth, std::min(kMaxPanelWidth, room));
}

void TMainForm::SplitterMoved() { ActiveRichEdit()->viewport()->update(); }

// An empty hint brings the four panels back; any other shows alone.
void TMainForm::ShowHint(const QString& hint) {
  if (hint.isEmpty()) StatusBar->clearMessage();
  else StatusBar->showMessage(hint);
}

void TMainForm::PreferFont(const QString& name) {
  if (FormatBar->ListsFace(name)) DefaultBibleFont.Name = name.toStdString();
}

void TMainForm::SelectFont() {
  QFont initial(QString::fromStdString(DefaultBibleFont.Name));
  initial.setPointSize(std::max(DefaultBibleFont.Size, 1));
  initial.setBold(DefaultBibleFont.Bold);
  initial.setItalic(DefaultBibleFont.Italic);
  initial.setUnderline(DefaultBibleFont.Underline);
  std::optional<QFont> chosen = Dialogs().ChooseFont(this, initial);
  if (!chosen) return;
  RenderInPlace([&] {
    DefaultBibleFont.Name = FaceOfFamily(chosen->family()).toStdString();
    DefaultBibleFont.Size = chosen->pointSize();
    DefaultBibleFont.Bold = chosen->bold();
    DefaultBibleFont.Italic = chosen->italic();
    DefaultBibleFont.Underline = chosen->underline();
  });
}

}  // namespace solvane
