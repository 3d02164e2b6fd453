#pragma once
// The choice of the modules whose verse the Compare page shows.

#include <QDialog>

namespace solvane {

class TCompareForm : public QDialog {
  Q_OBJECT

 public:
  explicit TCompareForm(QWidget* parent = nullptr);
  void ApplyLanguage();

 private:
  void FormCreate();
};

}  // namespace solvane
