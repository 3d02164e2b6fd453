#pragma once
// The go-to box: a small pop-up over the Bible page where a reference is
// typed ("John 3:16", "Ps 23", "Ин 3:16"), with the module's book names
// offered as it is typed. It tells the window the place, or why there is
// none; the window moves.

#include <QFrame>
#include <QString>
#include <memory>

#include "library/ActiveVerse.h"

class QCompleter;
class QLabel;
class QLineEdit;
class QStringListModel;

namespace solvane {

class TReferenceReader;

class TGotoBox : public QFrame {
  Q_OBJECT

 public:
  explicit TGotoBox(QWidget* parent);
  ~TGotoBox() override;

  void ApplyLanguage();
  // Shows the box at the top of `page`, with what was typed last selected,
  // and offers the book names of the current module.
  void Open(QWidget* page);

 signals:
  // Enter on a reference that names a verse of the current module; the box
  // has closed.
  void PlaceChosen(RActiveVerse place);
  // Enter on one that names none: the text says why, for the status bar.
  void Refused(const QString& message);

 private:
  void EditGotoReturnPressed();
  TReferenceReader& Reader();

  QLabel* LabelGoto;
  QLineEdit* EditGoto;
  QCompleter* Completer;
  QStringListModel* BookNames;
  // Made when the box first opens: it reads SWORD's locale files.
  std::unique_ptr<TReferenceReader> reader_;
};

}  // namespace solvane
