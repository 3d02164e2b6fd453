#include "library/Language.h"
#include "options/UnitBibleOptions.h"
#include "platform/QtText.h"

namespace solvane {

TFormBibleOptions::TFormBibleOptions(QWidget* parent) : QDialog(parent) {
  setObjectName("FormBibleOptions");
  FormCreate();
}

void TFormBibleOptions::FormCreate() { ApplyLanguage(); }

void TFormBibleOptions::ApplyLanguage() {
  setWindowTitle(ToQString(PickLang(" Bible options", " Настройки")));
}

}  // namespace solvane
