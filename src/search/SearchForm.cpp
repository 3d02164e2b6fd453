#include "library/Language.h"
#include "platform/QtText.h"
#include "search/UnitSearch.h"

namespace solvane {

TSearchForm::TSearchForm(QWidget* parent) : QDialog(parent) {
  setObjectName("SearchForm");
  FormCreate();
}

void TSearchForm::FormCreate() { ApplyLanguage(); }

void TSearchForm::ApplyLanguage() {
  setWindowTitle(ToQString(PickLang(" Bible Search", " Поиск по Библии")));
}

}  // namespace solvane
