// The options dialog as it is designed: its controls, its two lists filled
// once, and its texts in both languages.

#include "options/BibleOptionsForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <string>
#include <vector>

#include "library/AppPath.h"
#include "library/FileList.h"
#include "library/Language.h"
#include "platform/Application.h"
#include "platform/FormControls.h"
#include "platform/QtText.h"
#include "platform/SystemFacts.h"
#include "platform/UpDown.h"

namespace solvane {

namespace {

constexpr int kSizeMin = 0;
constexpr int kSizeMax = 100;

// The check boxes of the two groups are as wide as their language's text.
struct TWidths {
  int English;
  int Russian;
};
constexpr TWidths kFontBoxWidths{106, 132};
constexpr TWidths kTitlesBoxWidths{112, 126};

int Pick(TWidths widths) { return LangRussian ? widths.Russian : widths.English; }

// A list that keeps its items sorted in any letter case, filled once and
// showing no choice until the record's own is set.
void FillSorted(QComboBox& list, QStringList items) {
  std::sort(items.begin(), items.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
  list.addItems(items);
  list.setCurrentIndex(-1);
}

// Every titles file by its name without ".txt", first letter upper-cased.
QStringList TitlesLanguages() {
  std::vector<std::string> names;
  ListFiles(AppPath() + "Titles/*.txt", names, false);
  QStringList languages;
  for (const std::string& name : names) languages.append(ToQString(name));
  return languages;
}

}  // namespace

// Places and sizes set by hand, the labels and check boxes wide enough for
// their texts in either language in the fonts of this desktop.
TFormBibleOptions::TFormBibleOptions(QWidget* parent) : QDialog(parent) {
  setObjectName("FormBibleOptions");
  setFixedSize(238, 242);
  CreateFontGroup();
  CreateTitlesGroup();
  CheckBoxRightToLeft = Placed(new QCheckBox(this), "CheckBoxRightToLeft", {25, 176, 160, 17});
  CreateButtons();
  // Both boxes start unticked, so the controls of their groups start
  // disabled.
  CheckBoxFontClick();
  CheckBoxTitlesClick();
  FormCreate();
}

// The check box stands on the group's top edge, over a caption of spaces
// that keeps the frame line clear of it.
void TFormBibleOptions::CreateFontGroup() {
  GroupBox1 = Placed(new QGroupBox(QString(21, ' '), this), "GroupBox1", {8, 8, 222, 73});
  LabelFont = Placed(new QLabel(GroupBox1), "LabelFont", {16, 23, 56, 14});
  LabelSize = Placed(new QLabel(GroupBox1), "LabelSize", {164, 23, 56, 14});
  CheckBoxFont = Placed(new QCheckBox(this), "CheckBoxFont", {23, 8, Pick(kFontBoxWidths), 17});
  ComboBoxFont = Placed(new QComboBox(this), "ComboBoxFont", {24, 48, 137, 21});
  EditSize = Placed(new QLineEdit(this), "EditSize", {173, 48, 26, 21});
  UpDown = Placed(new TUpDown(EditSize, kSizeMin, kSizeMax, this), "UpDown", {199, 48, 15, 21});
  UpDown->SetPosition(1);
  connect(CheckBoxFont, &QCheckBox::toggled, this, Guarded([this] { CheckBoxFontClick(); }));
}

void TFormBibleOptions::CreateTitlesGroup() {
  GroupBox2 = Placed(new QGroupBox(QString(6, ' '), this), "GroupBox2", {8, 88, 222, 73});
  LabelTitles = Placed(new QLabel(GroupBox2), "LabelTitles", {17, 22, 68, 14});
  LabelSizeT = Placed(new QLabel(GroupBox2), "LabelSizeT", {164, 23, 56, 14});
  EditSizeT = Placed(new QLineEdit(GroupBox2), "EditSizeT", {165, 40, 26, 21});
  UpDownT =
      Placed(new TUpDown(EditSizeT, kSizeMin, kSizeMax, GroupBox2), "UpDownT", {191, 40, 15, 21});
  UpDownT->SetPosition(1);
  CheckBoxTitles =
      Placed(new QCheckBox(this), "CheckBoxTitles", {25, 88, Pick(kTitlesBoxWidths), 17});
  ComboBoxTitles = Placed(new QComboBox(this), "ComboBoxTitles", {25, 128, 136, 21});
  connect(CheckBoxTitles, &QCheckBox::toggled, this, Guarded([this] { CheckBoxTitlesClick(); }));
}

// OK stores the choices and closes the dialog as accepted even when a size
// is not a number: what was stored before that stays, and the window still
// refreshes. Escape closes it as Cancel, which QDialog does of itself.
void TFormBibleOptions::CreateButtons() {
  OKBtn = Placed(new QPushButton(this), "OKBtn", {40, 204, 75, 25});
  OKBtn->setDefault(true);
  CancelBtn = Placed(new QPushButton(this), "CancelBtn", {128, 204, 75, 25});
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    RunHandler([this] { OKBtnClick(); });
    accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormBibleOptions::FormCreate() {
  QStringList fonts;
  EnumFontNames(fonts);
  FillSorted(*ComboBoxFont, fonts);
  FillSorted(*ComboBoxTitles, TitlesLanguages());
  ApplyLanguage();
}

void TFormBibleOptions::ApplyLanguage() {
  setWindowTitle(Pick(" Bible options", " Настройки"));
  CheckBoxFont->setText(Pick("Private font  ", "Особый шрифт  "));
  CheckBoxFont->resize(Pick(kFontBoxWidths), CheckBoxFont->height());
  CheckBoxTitles->setText(Pick("National titles", "Названия книг "));
  CheckBoxTitles->resize(Pick(kTitlesBoxWidths), CheckBoxTitles->height());
  LabelFont->setText(Pick("Font :", "Шрифт :"));
  LabelSize->setText(Pick("Size :", "Размер :"));
  LabelSizeT->setText(Pick("Size :", "Размер :"));
  LabelTitles->setText(Pick("Language :", "Язык :"));
  CheckBoxRightToLeft->setText(Pick("Right-to-left language", "С права на лево"));
  OKBtn->setText(Pick("OK", "OK"));
  CancelBtn->setText(Pick("Cancel", "Отмена"));
  ApplyAccessibleNames();
}

// The group boxes' captions are blanks under their check boxes, and the
// combo boxes would announce their choice rather than their purpose.
void TFormBibleOptions::ApplyAccessibleNames() {
  AccessibleName(GroupBox1, "Private font", "Особый шрифт");
  AccessibleName(ComboBoxFont, "Font name", "Название шрифта");
  AccessibleName(EditSize, "Font size", "Размер шрифта");
  AccessibleName(UpDown, "Font size", "Размер шрифта");
  AccessibleName(GroupBox2, "National titles", "Названия книг");
  AccessibleName(ComboBoxTitles, "Language of the titles", "Язык названий");
  AccessibleName(EditSizeT, "Titles size", "Размер названий");
  AccessibleName(UpDownT, "Titles size", "Размер названий");
}

}  // namespace solvane
