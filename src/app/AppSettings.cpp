// The window's placement, the module font, the left panel, the language,
// the current module, the theme, the zoom of the pages, their readable
// line length and the choice of the Compare page, kept in tools.ini from one run to the next.

#include <QAction>
#include <algorithm>

#include "app/MainForm.h"
#include "app/Theme.h"
#include "compare/ParallelView.h"
#include "library/AppPath.h"
#include "library/Font.h"
#include "library/Language.h"
#include "library/ProfileFile.h"
#include "library/ZoomLevels.h"
#include "library/Shelf.h"
#include "platform/SystemFacts.h"
#include "platform/WindowFrame.h"
#include "view/LeftPanel.h"
#include "view/ReadableWidth.h"
#include "view/Zoom.h"

namespace solvane {

namespace {

constexpr std::string_view kSection = "Application";

std::string ToolsIniPath() { return AppPath() + "tools.ini"; }

}  // namespace

// The window is placed once its left panel has its width, which sets how
// narrow the window may be, and fitted into the free part of the screen it
// opens on, so that no file can make it larger than the screen or put it
// out of sight.
void TMainForm::LoadAppSettings() {
  TProfileFile file(ToolsIniPath());
  std::string fileName = file.ReadString(kSection, "FileName", "");
  QRect first = FirstWindowFrame(QSize(ScreenWidth(), ScreenHeight()), PrimaryScreenArea());
  int width = file.ReadInteger(kSection, "Width", first.width());
  int height = file.ReadInteger(kSection, "Height", first.height());
  int left = file.ReadInteger(kSection, "Left", first.left());
  int top = file.ReadInteger(kSection, "Top", first.top());
  bool maximized = file.ReadString(kSection, "State", "Normal") == "Maximized";
  DefaultBibleFont.Name = file.ReadString(kSection, "FontName", DefaultBibleFont.Name);
  DefaultBibleFont.Size = FontSizeInRange(file.ReadInteger(kSection, "FontSize", 12));
  QRect area = AvailableScreenArea(QPoint(left, top));
  // The frame is known only once the window shows; its sides rarely take
  // more than this.
  constexpr int kFrameAllowance = 10;
  int frame = std::max(frameGeometry().width() - geometry().width(), kFrameAllowance);
  PanelLeft->setFixedWidth(
      PanelWidthInLimits(file.ReadInteger(kSection, "Splitter", 230), area.width() - frame));
  SetFrameGeometry(*this, FitIntoArea(left, top, width, height, area));
  if (maximized) setWindowState(Qt::WindowMaximized);
  LangRussian = file.ReadBool(kSection, "Interface", SystemPrefersRussian());
  miEnglish->setChecked(!LangRussian);
  miRussian->setChecked(LangRussian);
  Theme->Load(file, kSection);
  Zoom->ZoomTo(file.ReadInteger(kSection, "Zoom", kZoomNormal));
  ReadableWidth->Load(file, kSection);
  Parallel->Load(file, kSection);
  SelectBible(fileName);
}

// Nothing is written without a module. A maximized or minimized window
// keeps the placement of its last normal state in the file. The placement
// is the window's outer bounds, its frame included.
void TMainForm::SaveAppSettings() {
  if (Shelf->Count() == 0) return;
  TProfileFile file(ToolsIniPath());
  Qt::WindowStates state = windowState();
  if (!(state & (Qt::WindowMaximized | Qt::WindowMinimized))) {
    QRect frame = frameGeometry();
    file.WriteInteger(kSection, "Left", frame.left());
    file.WriteInteger(kSection, "Top", frame.top());
    file.WriteInteger(kSection, "Width", frame.width());
    file.WriteInteger(kSection, "Height", frame.height());
  }
  file.WriteString(kSection, "State", state & Qt::WindowMaximized ? "Maximized" : "Normal");
  file.WriteString(kSection, "FileName", CurrentBibleRecord().FileName);
  file.WriteString(kSection, "FontName", DefaultBibleFont.Name);
  file.WriteInteger(kSection, "FontSize", DefaultBibleFont.Size);
  file.WriteInteger(kSection, "Splitter", PanelLeft->width());
  file.WriteBool(kSection, "Interface", LangRussian);
  Theme->Save(file, kSection);
  file.WriteInteger(kSection, "Zoom", Zoom->Percent());
  ReadableWidth->Save(file, kSection);
  Parallel->Save(file, kSection);
  file.Save();
}

}  // namespace solvane
