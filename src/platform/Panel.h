#pragma once
// A plain panel whose children are placed by hand, with a handler for its
// changes of size.

#include <QWidget>
#include <functional>

namespace solvane {

class TPanel : public QWidget {
 public:
  using QWidget::QWidget;
  std::function<void()> OnResize;

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace solvane
