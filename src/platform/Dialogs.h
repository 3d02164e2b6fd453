#pragma once
// Every question and every modal window goes through one interface, so that
// the real program uses Qt's dialogs and the tests answer from a script:
// no test clicks a real modal dialog or waits for a person.

#include <QFont>
#include <QString>
#include <memory>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace solvane {

enum class TAnswer { Yes, No, Cancel };

// A file dialog's settings as the windows keep them between uses.
struct TFileDialogSetup {
  QString InitialDir;
  QString Filter;    // "Description|*.EXT|Description|*.EXT"
  QString FileName;  // chosen last, or proposed
};

class TPlatformDialogs {
 public:
  virtual ~TPlatformDialogs() = default;
  // QDialog::Accepted or QDialog::Rejected.
  virtual int RunModal(QDialog& form) = 0;
  virtual TAnswer AskYesNoCancel(QWidget* owner, const QString& text) = 0;
  virtual void ShowMessage(QWidget* owner, const QString& text) = 0;
  virtual std::optional<QString> ChooseFileToOpen(QWidget* owner,
                                                  const TFileDialogSetup& setup) = 0;
  virtual std::optional<QString> ChooseFileToSave(QWidget* owner,
                                                  const TFileDialogSetup& setup) = 0;
  virtual bool ChoosePrinter(QWidget* owner, QPrinter& printer) = 0;
  // Face, style and size only.
  virtual std::optional<QFont> ChooseFont(QWidget* owner, const QFont& initial) = 0;
  // Hands a web address to the desktop's browser; a failure is not reported.
  virtual void OpenAddress(const QString& address) = 0;
};

// The dialogs in use: Qt's own until a test installs others.
TPlatformDialogs& Dialogs();
// Installs `dialogs` (nullptr: Qt's own again) and returns the ones before.
std::unique_ptr<TPlatformDialogs> InstallDialogs(std::unique_ptr<TPlatformDialogs> dialogs);

// A filter of the form "Description|*.EXT|..." as Qt's dialogs take it; each
// pattern matches in either letter case.
QString QtFileFilter(const QString& filter);

}  // namespace solvane
