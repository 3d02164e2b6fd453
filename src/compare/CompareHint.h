#pragma once
// The line over the Compare page that says why it shows no translation
// while none is marked for comparison, with a link to the Compare options.
// The page's document stays as it is built.

#include <QLabel>

class QTextEdit;

namespace solvane {

class TCompareHint : public QLabel {
  Q_OBJECT

 public:
  explicit TCompareHint(QTextEdit* page);

  void ApplyLanguage();
  // Shows the hint below the page's text while no module is marked, hides
  // it otherwise.
  void Update();

 signals:
  // The link was followed.
  void OptionsAsked();

 private:
  QTextEdit* Page;
};

}  // namespace solvane
