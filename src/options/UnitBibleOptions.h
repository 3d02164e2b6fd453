#pragma once
// The current module's own font, titles and direction.

#include <QDialog>

namespace solvane {

class TFormBibleOptions : public QDialog {
  Q_OBJECT

 public:
  explicit TFormBibleOptions(QWidget* parent = nullptr);
  void ApplyLanguage();

 private:
  void FormCreate();
};

}  // namespace solvane
