#include "app/Windows.h"

#include "app/AboutBox.h"
#include "app/MainForm.h"
#include "compare/CompareForm.h"
#include "options/BibleOptionsForm.h"
#include "search/SearchForm.h"

namespace solvane {

TWindows Windows;

// The dialogs are the main window's children and go with it.
template <typename TWindow>
TWindow& TOnFirstUse<TWindow>::Get() {
  if (!window_) window_ = new TWindow(Windows.MainForm);
  return *window_;
}

template class TOnFirstUse<TSearchForm>;
template class TOnFirstUse<TFormBibleOptions>;
template class TOnFirstUse<TAboutBox>;
template class TOnFirstUse<TCompareForm>;

// The main window is created first and so is the application's main window.
void CreateWindows() { Windows.MainForm = new TMainForm; }

void DestroyWindows() {
  delete Windows.MainForm;
  Windows = {};
}

}  // namespace solvane
