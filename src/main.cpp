// solvane: the desktop Bible reader.

#include <QIcon>

#include "app/MainForm.h"
#include "app/Windows.h"
#include "library/AppPath.h"
#include "library/Charsets.h"
#include "library/Library.h"
#include "platform/Application.h"

namespace {

constexpr const char* kApplicationTitle = "Rori Deri Zuvovid Idir";

}  // namespace

// The library starts before any window and ends after the last: its end
// writes units.ini, which the application object reports when it fails.
int main(int argc, char** argv) {
  solvane::UnicodePlatform = true;
  solvane::PrepareHomeFolder();
  solvane::LibraryStartup();
  solvane::TApplication application(argc, argv);
  solvane::TApplication::setApplicationName(kApplicationTitle);
  solvane::TApplication::setWindowIcon(QIcon(":/icons/solvane.svg"));
  solvane::CreateWindows();
  solvane::Windows.MainForm->CommandLine = solvane::TApplication::arguments().mid(1);
  solvane::Windows.MainForm->show();
  int status = application.exec();
  solvane::DestroyWindows();
  solvane::RunHandler([] { solvane::LibraryEnd(); });
  return status;
}
