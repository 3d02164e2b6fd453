#pragma once
// What a bookmark is called and the folder it is kept in, asked when a
// verse is bookmarked. The folder may stay empty.

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace solvane {

class TBookmarkDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TBookmarkDialog(QWidget* parent);

  // Proposes `label` (the verse's place) and an empty folder.
  void Propose(const QString& label);
  QString Label() const;
  QString Folder() const;
  void ApplyLanguage();

 private:
  QLabel* LabelBookmarkLabel;
  QLineEdit* EditBookmarkLabel;
  QLabel* LabelBookmarkFolder;
  QLineEdit* EditBookmarkFolder;
  QDialogButtonBox* ButtonsBookmark;
};

}  // namespace solvane
