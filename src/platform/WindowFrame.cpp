#include "platform/WindowFrame.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace solvane {

namespace {

// Moves and shortens the span of `length` from `start` into the area's
// span, keeping at least one pixel of it.
void FitInterval(int& start, int& length, int areaStart, int areaLength) {
  areaLength = std::max(areaLength, 1);
  length = std::clamp(length, 1, areaLength);
  start = std::clamp(start, areaStart, areaStart + areaLength - length);
}

// The left panel beside a Bible page whose lines hold about a hundred
// characters of the default font: wider, they are long to read.
constexpr int kReadableWindowWidth = 1200;

QMargins FrameMargins(const QWidget& window) {
  QRect outer = window.frameGeometry();
  QRect inner = window.geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

// Qt sizes a top-level window without its frame but places it by its
// frame, so the size given is the frame's less the frame the window has
// now. Returns that size.
QSize PlaceFrame(QWidget& window, const QRect& frame) {
  window.resize(frame.size().shrunkBy(FrameMargins(window)));
  window.move(frame.topLeft());
  return window.size();
}

bool IsPlacement(QEvent::Type type) {
  return type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize;
}

bool IsNormal(const QWidget& window) {
  return !(window.windowState() &
           (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

// Watches a window until its frame is known, then places the frame once
// more and goes: a window manager frames a window some time after it
// shows. A window that shows maximized is placed when it is first restored.
// A size set by anyone else in between wins.
class TFrameWatch : public QObject {
 public:
  TFrameWatch(QWidget& window, const QRect& frame)
      : QObject(&window), window_(window), frame_(frame), size_(PlaceFrame(window, frame)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (!IsPlacement(event->type()) || !IsNormal(window_)) return false;
    bool resized = window_.size() != size_;
    if (resized || (window_.isVisible() && !FrameMargins(window_).isNull())) {
      window_.removeEventFilter(this);
      deleteLater();
      if (!resized) PlaceFrame(window_, frame_);
    }
    return false;
  }

 private:
  QWidget& window_;
  QRect frame_;
  QSize size_;  // the size the watch gave the window
};

}  // namespace

QRect FirstWindowFrame(const QSize& screen, const QRect& area) {
  constexpr int kScreenMargin = 100;
  QRect frame(0, 0, std::min({screen.width() - kScreenMargin, area.width(), kReadableWindowWidth}),
              std::min(screen.height() - kScreenMargin, area.height()));
  frame.moveCenter(area.center());
  return frame;
}

QRect FitIntoArea(int left, int top, int width, int height, const QRect& area) {
  FitInterval(left, width, area.left(), area.width());
  FitInterval(top, height, area.top(), area.height());
  return {left, top, width, height};
}

void SetFrameGeometry(QWidget& window, const QRect& frame) { new TFrameWatch(window, frame); }

}  // namespace solvane
