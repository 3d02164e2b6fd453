#pragma once
// A thin bar that resizes the widget on its left by dragging. Each new
// width is offered to OnCanResize first, which may refuse it; OnMoved runs
// when the drag ends.

#include <QWidget>
#include <functional>

namespace solvane {

class TSplitter : public QWidget {
 public:
  TSplitter(QWidget* resized, QWidget* parent);

  std::function<void(int newSize, bool& accept)> OnCanResize;
  std::function<void()> OnMoved;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QWidget* resized_;
  int pressX_ = 0;
  int startWidth_ = 0;
  bool dragging_ = false;
};

}  // namespace solvane
