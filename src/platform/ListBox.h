#pragma once
// A list box whose click action runs whenever the user selects an item: a
// new item with the mouse or the keys, and also the item already selected
// when it is clicked again, which Qt's own change of row does not report.
// The program changes the row with the list's signals blocked, which runs
// nothing.

#include <QListWidget>
#include <functional>

namespace solvane {

class TListBox : public QListWidget {
 public:
  explicit TListBox(QWidget* parent);

  std::function<void()> OnClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Click();
};

}  // namespace solvane
