#pragma once
// The search dialog: what to search for, how and where.

#include <QDialog>

namespace solvane {

class TSearchForm : public QDialog {
  Q_OBJECT

 public:
  explicit TSearchForm(QWidget* parent = nullptr);
  void ApplyLanguage();

 private:
  void FormCreate();
};

}  // namespace solvane
