#include "compare/UnitCompare.h"
#include "library/Language.h"
#include "platform/QtText.h"

namespace solvane {

TCompareForm::TCompareForm(QWidget* parent) : QDialog(parent) {
  setObjectName("CompareForm");
  FormCreate();
}

void TCompareForm::FormCreate() { ApplyLanguage(); }

void TCompareForm::ApplyLanguage() {
  setWindowTitle(ToQString(PickLang(" Compare Options", " Сравнение")));
}

}  // namespace solvane
