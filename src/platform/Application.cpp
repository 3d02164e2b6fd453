/*
 * Delivers events under RunHandler, so that an exception from a handler ends in a message box, or
 * in silence for EAbort.
 */
#include "platform/Application.h"

#include "platform/AccessibleComboBox.h"
#include "platform/Dialogs.h"

namespace solvane {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  InstallAccessibleComboBox();
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  // Stays true when the handler throws: the event then counts as handled.
  bool handled = true;
  RunHandler([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

void TApplication::ShowException(const std::exception& error) {
  Dialogs().ShowMessage(activeWindow(), QString::fromUtf8(error.what()));
}

}  // namespace solvane
