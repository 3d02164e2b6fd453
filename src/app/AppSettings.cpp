// The window's placement, the module font, the left panel, the language and
// the current module, kept in tools.ini from one run to the next.

#include <QAction>

#include "app/UnitMain.h"
#include "library/AppPath.h"
#include "library/Language.h"
#include "library/ProfileFile.h"
#include "library/Shelf.h"
#include "platform/Panel.h"
#include "platform/SystemFacts.h"

namespace solvane {

namespace {

constexpr std::string_view kSection = "Application";

std::string ToolsIniPath() { return AppPath() + "tools.ini"; }

}  // namespace

void TMainForm::LoadAppSettings() {
  TProfileFile file(ToolsIniPath());
  std::string fileName = file.ReadString(kSection, "FileName", "");
  int width = file.ReadInteger(kSection, "Width", ScreenWidth() - 100);
  int height = file.ReadInteger(kSection, "Height", ScreenHeight() - 100);
  resize(width, height);
  move(file.ReadInteger(kSection, "Left", 50), file.ReadInteger(kSection, "Top", 40));
  if (file.ReadString(kSection, "State", "Normal") == "Maximized")
    setWindowState(Qt::WindowMaximized);
  DefaultBibleFont.Name = file.ReadString(kSection, "FontName", DefaultBibleFont.Name);
  DefaultBibleFont.Size = file.ReadInteger(kSection, "FontSize", 12);
  // A panel cannot be narrower than nothing; any other width is kept.
  PanelLeft->setFixedWidth(std::max(file.ReadInteger(kSection, "Splitter", 230), 0));
  LangRussian = file.ReadBool(kSection, "Interface", SystemPrefersRussian());
  miEnglish->setChecked(!LangRussian);
  miRussian->setChecked(LangRussian);
  SelectBible(fileName);
}

// Nothing is written without a module. A maximized or minimized window
// keeps the placement of its last normal state in the file.
void TMainForm::SaveAppSettings() {
  if (Shelf->Count() == 0) return;
  TProfileFile file(ToolsIniPath());
  Qt::WindowStates state = windowState();
  if (!(state & (Qt::WindowMaximized | Qt::WindowMinimized))) {
    file.WriteInteger(kSection, "Left", x());
    file.WriteInteger(kSection, "Top", y());
    file.WriteInteger(kSection, "Width", width());
    file.WriteInteger(kSection, "Height", height());
  }
  file.WriteString(kSection, "State", state & Qt::WindowMaximized ? "Maximized" : "Normal");
  file.WriteString(kSection, "FileName", CurrentBibleRecord().FileName);
  file.WriteString(kSection, "FontName", DefaultBibleFont.Name);
  file.WriteInteger(kSection, "FontSize", DefaultBibleFont.Size);
  file.WriteInteger(kSection, "Splitter", PanelLeft->width());
  file.WriteBool(kSection, "Interface", LangRussian);
  file.Save();
}

}  // namespace solvane
