#pragma once
// The choice of the modules whose verse the Compare page shows: one check
// box per module, in shelf order.

#include <QDialog>

class QListWidget;
class QPushButton;

namespace solvane {

class TCompareForm : public QDialog {
  Q_OBJECT

 public:
  explicit TCompareForm(QWidget* parent = nullptr);
  void ApplyLanguage();

  QListWidget* CheckListBox;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormCreate();
  void FormShow();
  void OKBtnClick();
};

}  // namespace solvane
