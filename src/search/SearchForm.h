#pragma once
// The search dialog: what to search for, how and where. It lives for the
// whole run, so the query and every choice stay from one search to the next.

#include <QDialog>

#include "library/search/SearchPage.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace solvane {

class TRadioGroup;

class TSearchForm : public QDialog {
  Q_OBJECT

 public:
  explicit TSearchForm(QWidget* parent = nullptr);
  void ApplyLanguage();
  // The choices as the search takes them; the current book is the one the
  // Bible page shows.
  TSearchOptions Options() const;

  QLineEdit* Edit;
  TRadioGroup* RadioGroupType;  // any word, every word, phrase
  QGroupBox* GroupBoxOption;
  QCheckBox* CheckBoxWhole;
  QCheckBox* CheckBoxCase;
  TRadioGroup* RadioGroupRange;  // Bible, OT, NT, Gospels, Epistles, current book
  QPushButton* OKButton;

 private:
  void FormCreate();
  void EditChange();
};

}  // namespace solvane
