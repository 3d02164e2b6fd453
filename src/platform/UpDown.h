#pragma once
// A pair of arrow buttons that step the whole number in an edit beside
// them, within a range and without wrapping. The edit stays a plain edit:
// the user may type any text into it, and the arrows take up from the
// number it shows, or from their last position when it shows none in
// their range.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace solvane {

class TUpDown : public QWidget {
 public:
  TUpDown(QLineEdit* buddy, int min, int max, QWidget* parent);

  int Position() const { return position_; }
  void SetPosition(int position);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QToolButton* NewArrow(Qt::ArrowType arrow, int step);
  void Step(int step);

  QLineEdit* buddy_;
  int min_;
  int max_;
  int position_;
};

}  // namespace solvane
