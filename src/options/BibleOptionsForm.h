#pragma once
// The current module's own font, titles and direction. The dialog lives for
// the whole run: its lists are filled once, its controls are loaded from the
// current module each time it opens and stored into it on OK.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace solvane {

class TUpDown;

class TFormBibleOptions : public QDialog {
  Q_OBJECT

 public:
  explicit TFormBibleOptions(QWidget* parent = nullptr);
  void ApplyLanguage();

 protected:
  // Opening the dialog activates it.
  void showEvent(QShowEvent* event) override;

 private:
  void CreateFontGroup();
  void CreateTitlesGroup();
  void CreateButtons();
  void FormCreate();
  void ApplyAccessibleNames();
  void FormActivate();
  void CheckBoxFontClick();
  void CheckBoxTitlesClick();
  void OKBtnClick();

  // The private font.
  QGroupBox* GroupBox1;
  QLabel* LabelFont;
  QLabel* LabelSize;
  QCheckBox* CheckBoxFont;
  QComboBox* ComboBoxFont;
  QLineEdit* EditSize;
  TUpDown* UpDown;

  // The national titles.
  QGroupBox* GroupBox2;
  QLabel* LabelTitles;
  QLabel* LabelSizeT;
  QLineEdit* EditSizeT;
  TUpDown* UpDownT;
  QCheckBox* CheckBoxTitles;
  QComboBox* ComboBoxTitles;

  QCheckBox* CheckBoxRightToLeft;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
};

}  // namespace solvane
