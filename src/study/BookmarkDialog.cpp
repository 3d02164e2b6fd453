/*
 * Asks for two texts over OK and Cancel. The constructor builds the rows once, Propose refills
 * them before each showing, and Label and Folder are read once the dialog has closed with
 * Accepted.
 */
#include "study/BookmarkDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/FormControls.h"

namespace solvane {

TBookmarkDialog::TBookmarkDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("FormBookmark");
  auto* layout = new QFormLayout(this);
  LabelBookmarkLabel = Named(new QLabel(this), "LabelBookmarkLabel");
  EditBookmarkLabel = Named(new QLineEdit(this), "EditBookmarkLabel");
  LabelBookmarkFolder = Named(new QLabel(this), "LabelBookmarkFolder");
  EditBookmarkFolder = Named(new QLineEdit(this), "EditBookmarkFolder");
  // With a buddy set, the letter after & in a label's caption moves the focus to its edit.
  LabelBookmarkLabel->setBuddy(EditBookmarkLabel);
  LabelBookmarkFolder->setBuddy(EditBookmarkFolder);
  layout->addRow(LabelBookmarkLabel, EditBookmarkLabel);
  layout->addRow(LabelBookmarkFolder, EditBookmarkFolder);
  ButtonsBookmark =
      Named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this),
            "ButtonsBookmark");
  layout->addRow(ButtonsBookmark);
  connect(ButtonsBookmark, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(ButtonsBookmark, &QDialogButtonBox::rejected, this, &QDialog::reject);
  EditBookmarkLabel->setMinimumWidth(260);
  // Runs last because it writes to widgets that must exist by then, the two buttons among them.
  ApplyLanguage();
}

// One dialog can serve many bookmarks, so the folder typed last time is cleared here. The label
// comes selected, so that typing replaces it and Enter keeps it.
void TBookmarkDialog::Propose(const QString& label) {
  EditBookmarkLabel->setText(label);
  EditBookmarkLabel->selectAll();
  EditBookmarkFolder->clear();
  EditBookmarkLabel->setFocus();
}

// Spaces at either end are dropped, so a label of blanks alone comes back empty.
QString TBookmarkDialog::Label() const { return EditBookmarkLabel->text().trimmed(); }

QString TBookmarkDialog::Folder() const { return EditBookmarkFolder->text().trimmed(); }

// Can run again at any time: it changes captions and accessible names and leaves what was typed in
// the edits.
void TBookmarkDialog::ApplyLanguage() {
  setWindowTitle(Pick("Bookmark", "Закладка"));
  LabelBookmarkLabel->setText(Pick("&Label:", "&Название:"));
  LabelBookmarkFolder->setText(Pick("&Folder (optional):", "&Папка (необязательно):"));
  AccessibleName(EditBookmarkLabel, "Label", "Название");
  AccessibleName(EditBookmarkFolder, "Folder", "Папка");
  ButtonsBookmark->button(QDialogButtonBox::Ok)->setText(Pick("OK", "ОК"));
  ButtonsBookmark->button(QDialogButtonBox::Cancel)->setText(Pick("Cancel", "Отмена"));
}

}  // namespace solvane
