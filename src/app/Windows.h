#pragma once
// The windows of a run: the main window, made first, and the four dialogs,
// each made on its first use as the main window's child and kept until the
// run ends.

namespace solvane {

class TAboutBox;
class TCompareForm;
class TFormBibleOptions;
class TMainForm;
class TSearchForm;

// Most runs open few of the dialogs or none, and making them all would come
// before the first painted chapter. A dialog made later is the same: each
// takes the interface language and the shelf as they are when it is made.
template <typename TWindow>
class TOnFirstUse {
 public:
  TWindow* operator->() { return &Get(); }
  TWindow& operator*() { return Get(); }
  // The dialog when it has been made, else nullptr; it is not made.
  TWindow* IfMade() const { return window_; }

 private:
  TWindow& Get();

  TWindow* window_ = nullptr;
};

struct TWindows {
  TMainForm* MainForm = nullptr;
  TOnFirstUse<TSearchForm> SearchForm;
  TOnFirstUse<TFormBibleOptions> FormBibleOptions;
  TOnFirstUse<TAboutBox> AboutBox;
  TOnFirstUse<TCompareForm> CompareForm;
};
extern TWindows Windows;

void CreateWindows();
void DestroyWindows();

}  // namespace solvane
