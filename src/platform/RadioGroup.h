#pragma once
// A captioned group of radio buttons, one of which is chosen, addressed by
// index. Its items are created without texts and named in place, keeping
// the choice.

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace solvane {

class TRadioGroup : public QGroupBox {
 public:
  TRadioGroup(int count, QWidget* parent);

  int ItemIndex() const { return buttons_.checkedId(); }
  void SetItemIndex(int index);
  // Replaces the item texts by index; the choice stays.
  void SetItems(const QStringList& items);

 private:
  QButtonGroup buttons_;
};

}  // namespace solvane
