#pragma once
// The five windows of a run, created in this order and kept until it ends.

namespace solvane {

class TAboutBox;
class TCompareForm;
class TFormBibleOptions;
class TMainForm;
class TSearchForm;

struct TWindows {
  TMainForm* MainForm = nullptr;
  TSearchForm* SearchForm = nullptr;
  TFormBibleOptions* FormBibleOptions = nullptr;
  TAboutBox* AboutBox = nullptr;
  TCompareForm* CompareForm = nullptr;
};
extern TWindows Windows;

void CreateWindows();
void DestroyWindows();

}  // namespace solvane
