/*
 * Answers the program's questions with Qt's modal dialogs behind a replaceable interface. Callers
 * reach the implementation in use through Dialogs(), which reads one owning pointer shared with
 * InstallDialogs. The file dialogs first turn their setup into a start path and a Qt filter, and
 * an empty path coming back becomes nullopt, the sign of a cancelled choice.
 */
#include "platform/Dialogs.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QMessageBox>
#include <QPrintDialog>
#include <QStringList>
#include <QUrl>

namespace solvane {

namespace {

class TQtDialogs : public TPlatformDialogs {
 public:
  int RunModal(QDialog& form) override { return form.exec(); }

  TAnswer AskYesNoCancel(QWidget* owner, const QString& text) override {
    auto button = QMessageBox::question(owner, "Confirm", text,
                                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                        QMessageBox::Yes);
    if (button == QMessageBox::Yes) return TAnswer::Yes;
    // Escape or closing the box counts as Cancel here.
    return button == QMessageBox::No ? TAnswer::No : TAnswer::Cancel;
  }

  void ShowMessage(QWidget* owner, const QString& text) override {
    QMessageBox::critical(owner, QString(), text);
  }

  std::optional<QString> ChooseFileToOpen(QWidget* owner, const TFileDialogSetup& setup) override {
    return Chosen(QFileDialog::getOpenFileName(owner, QString(), StartPath(setup),
                                               QtFileFilter(setup.Filter)));
  }

  std::optional<QString> ChooseFileToSave(QWidget* owner, const TFileDialogSetup& setup) override {
    // The window asks about overwriting in its own words.
    return Chosen(QFileDialog::getSaveFileName(owner, QString(), StartPath(setup),
                                               QtFileFilter(setup.Filter), nullptr,
                                               QFileDialog::DontConfirmOverwrite));
  }

  bool ChoosePrinter(QWidget* owner, QPrinter& printer) override {
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
  }

  std::optional<QFont> ChooseFont(QWidget* owner, const QFont& initial) override {
    QFontDialog dialog(initial, owner);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // Underline and strikeout are not the module font's business.
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) group->hide();
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.selectedFont();
  }

  void OpenAddress(const QString& address) override { QDesktopServices::openUrl(QUrl(address)); }

 private:
  // With both parts set they are joined: "/home/a" and "b.rtf" give "/home/a/b.rtf". A FileName
  // that is already absolute is kept as it is, since filePath does not prepend the folder to it.
  static QString StartPath(const TFileDialogSetup& setup) {
    if (setup.FileName.isEmpty()) return setup.InitialDir;
    if (setup.InitialDir.isEmpty()) return setup.FileName;
    return QDir(setup.InitialDir).filePath(setup.FileName);
  }

  static std::optional<QString> Chosen(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return path;
  }
};

// Created at the first call, so Qt's dialogs are in place without any set-up.
std::unique_ptr<TPlatformDialogs>& Installed() {
  static std::unique_ptr<TPlatformDialogs> dialogs = std::make_unique<TQtDialogs>();
  return dialogs;
}

}  // namespace

TPlatformDialogs& Dialogs() { return *Installed(); }

// After the swap the parameter holds the former dialogs, and the caller owns them. References
// taken earlier from Dialogs() point to that object and end with it.
std::unique_ptr<TPlatformDialogs> InstallDialogs(std::unique_ptr<TPlatformDialogs> dialogs) {
  if (!dialogs) dialogs = std::make_unique<TQtDialogs>();
  std::swap(dialogs, Installed());
  return dialogs;
}

// "Text|*.TXT;*.Rtf" becomes "Text (*.txt *.TXT *.rtf *.RTF)"; further pairs follow after ";;".
QString QtFileFilter(const QString& filter) {
  QStringList parts = filter.split('|');
  QStringList filters;
  // Descriptions and patterns alternate, so the step is two; a last description without patterns
  // is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
      patterns << pattern.toLower();
      // A pattern without letters, such as "*.*", is the same in both cases and is listed once.
      if (pattern.toUpper() != pattern.toLower()) patterns << pattern.toUpper();
    }
    // Qt reads the patterns from the description's brackets.
    QString description = parts[i].section('(', 0, 0).trimmed();
    filters << description + " (" + patterns.join(' ') + ")";
  }
  return filters.join(";;");
}

}  // namespace solvane
