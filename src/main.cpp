// solvane: the desktop Bible reader.

#include <QIcon>

#include "app/UnitAbout.h"
#include "app/UnitMain.h"
#include "compare/UnitCompare.h"
#include "library/Charsets.h"
#include "library/Library.h"
#include "options/UnitBibleOptions.h"
#include "platform/Application.h"
#include "search/UnitSearch.h"

namespace {

constexpr const char* kApplicationTitle = "Rori Deri Zuvovid Idir";

// The windows live until the event loop ends, and the library ends after
// them: its end writes units.ini.
int RunWindows(solvane::TApplication& application) {
  using solvane::Windows;
  auto* mainForm = new solvane::TMainForm;
  Windows.MainForm = mainForm;
  Windows.SearchForm = new solvane::TSearchForm(mainForm);
  Windows.FormBibleOptions = new solvane::TFormBibleOptions(mainForm);
  Windows.AboutBox = new solvane::TAboutBox(mainForm);
  Windows.CompareForm = new solvane::TCompareForm(mainForm);
  mainForm->show();
  int status = application.exec();
  delete mainForm;
  Windows = {};
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  solvane::UnicodePlatform = true;
  solvane::LibraryStartup();
  int status = 0;
  {
    solvane::TApplication application(argc, argv);
    solvane::TApplication::setApplicationName(kApplicationTitle);
    solvane::TApplication::setWindowIcon(QIcon(":/icons/solvane.svg"));
    status = RunWindows(application);
    solvane::RunHandler([] { solvane::LibraryEnd(); });
  }
  return status;
}
