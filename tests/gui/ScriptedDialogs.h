#pragma once
// Dialogs that answer from a script and remember what they were asked, so
// that a test drives every modal part of a window without a person.

#include <QDialog>
#include <QFont>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

#include "platform/Dialogs.h"

namespace solvane::test {

class TScriptedDialogs : public TPlatformDialogs {
 public:
  // What the next modal forms report; accepted when nothing is queued. The
  // form is shown (not run) so that a test can look at it in the hook.
  std::deque<int> ModalResults;
  std::function<void(QDialog&)> OnModal;
  std::deque<TAnswer> Answers;
  std::optional<QFont> FontChoice;
  std::deque<QString> Files;  // an empty name cancels
  std::optional<QString> PrintTo;  // a PDF file the printer writes; none cancels

  QStringList Messages;
  QStringList Addresses;
  QStringList ModalForms;
  int FontDialogs = 0;
  QFont FontOffered;

  int RunModal(QDialog& form) override {
    ModalForms << form.objectName();
    form.show();
    if (OnModal) OnModal(form);
    form.hide();
    return Next(ModalResults, static_cast<int>(QDialog::Accepted));
  }
  TAnswer AskYesNoCancel(QWidget*, const QString& text) override {
    Messages << text;
    return Next(Answers, TAnswer::Cancel);
  }
  void ShowMessage(QWidget*, const QString& text) override { Messages << text; }
  std::optional<QString> ChooseFileToOpen(QWidget*, const TFileDialogSetup&) override {
    return NextFile();
  }
  std::optional<QString> ChooseFileToSave(QWidget*, const TFileDialogSetup&) override {
    return NextFile();
  }
  bool ChoosePrinter(QWidget*, QPrinter& printer) override {
    if (!PrintTo) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*PrintTo);
    return true;
  }
  std::optional<QFont> ChooseFont(QWidget*, const QFont& initial) override {
    ++FontDialogs;
    FontOffered = initial;
    return FontChoice;
  }
  void OpenAddress(const QString& address) override { Addresses << address; }

 private:
  std::optional<QString> NextFile() {
    QString file = Next(Files, QString());
    if (file.isEmpty()) return std::nullopt;
    return file;
  }

  template <typename T>
  static T Next(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    T value = queue.front();
    queue.pop_front();
    return value;
  }
};

}  // namespace solvane::test
