#include "app/Windows.h"

#include "app/AboutBox.h"
#include "app/MainForm.h"
#include "compare/CompareForm.h"
#include "options/BibleOptionsForm.h"
#include "search/SearchForm.h"

namespace solvane {

TWindows Windows;

// The main window is created first and so is the application's main
// window; the dialogs are its children and go with it.
void CreateWindows() {
  Windows.MainForm = new TMainForm;
  Windows.SearchForm = new TSearchForm(Windows.MainForm);
  Windows.FormBibleOptions = new TFormBibleOptions(Windows.MainForm);
  Windows.AboutBox = new TAboutBox(Windows.MainForm);
  Windows.CompareForm = new TCompareForm(Windows.MainForm);
}

void DestroyWindows() {
  delete Windows.MainForm;
  Windows = {};
}

}  // namespace solvane
