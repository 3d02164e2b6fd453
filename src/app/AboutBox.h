#pragma once
// The About box: the program's icon, name, version and copyright.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace solvane {

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);
  void ApplyLanguage();

 private:
  void FormCreate();

  QPushButton* OKButton;
  QLabel* Label1;
  QLabel* LabelCopyright;
  QLabel* LabelVersion;
  QLabel* ProgramIcon;
  QFrame* Bevel1;
};

}  // namespace solvane
