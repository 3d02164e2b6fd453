/*
 * Opens the Help menu's pages and builds the status bar hints that name them; a click on the
 * project or home page follows the active language, while the hints give the English address in
 * either language.
 */
#include "app/HelpLinks.h"

#include "app/AboutBox.h"
#include "app/MainForm.h"
#include "library/Language.h"
#include "platform/Dialogs.h"
#include "platform/QtText.h"

namespace solvane {

namespace {

void Open(std::string_view address) { Dialogs().OpenAddress(ToQString(address)); }

}  // namespace

std::string ProjectPageHint() { return " " + std::string(ProjectPageAddress); }

std::string DownloadPageHint() {
  std::string_view address = DownloadPageAddress;
  // Only the local view is shortened: an address that ends in "zips/" is shown ending in "zips",
  // and the click still opens the full one.
  if (address.ends_with('/')) address.remove_suffix(1);
  return " " + std::string(address);
}

std::string HomePageHint() { return " " + std::string(HomePageAddress); }

void TMainForm::miSBPageClick() { Open(PickLang(ProjectPageAddress, ProjectPageAddressRussian)); }

void TMainForm::miDownloadPageClick() { Open(DownloadPageAddress); }

void TMainForm::miHomeClick() { Open(PickLang(HomePageAddress, HomePageAddressRussian)); }

void TMainForm::HelpAbout() { Dialogs().RunModal(*Windows.AboutBox); }

}  // namespace solvane
