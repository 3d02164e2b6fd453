/*
 * Moves the display options of the modules between their records and units.ini, with the module's
 * FileName as the section. ReadUnitsIni and WriteUnitsIni open the file and walk the shelf, while
 * the two settings functions handle one module and find it through CurrentBibleRecord, so they
 * depend on the right module being current.
 */
#include "library/UnitsIni.h"

#include "library/AppPath.h"
#include "library/Charsets.h"
#include "library/Font.h"
#include "library/ReadingFile.h"
#include "library/Shelf.h"

namespace solvane {

namespace {

constexpr int32_t kDefaultTitlesSize = 9;

}  // namespace

std::string UnitsIniPath() { return AppPath() + "units.ini"; }

void ReadBibleSettings(const TProfileFile& file) {
  RBible& bible = CurrentBibleRecord();
  const std::string& section = bible.FileName;
  // The last arguments are what a module without a section of its own gets: default font and
  // titles, left to right, not marked for Compare.
  bible.DefaultFont = file.ReadBool(section, "DefaultFont", true);
  bible.DefaultTitles = file.ReadBool(section, "DefaultTitles", true);
  bible.RightToLeft = file.ReadBool(section, "RightToLeft", false);
  bible.Compare = file.ReadBool(section, "Compare", false);
  bible.FontName = file.ReadString(section, "FontName", DefaultBibleFont.Name);
  bible.FontSize = FontSizeInRange(file.ReadInteger(section, "FontSize", DefaultBibleFont.Size));
  bible.TitlesLang = file.ReadString(section, "TitlesLang", "");
  bible.TitlesSize = FontSizeInRange(file.ReadInteger(section, "TitlesSize", kDefaultTitlesSize));
  if (!UnicodePlatform)
    bible.Charset = static_cast<uint8_t>(file.ReadInteger(section, "Charset", 1));
}

void WriteBibleSettings(TProfileFile& file) {
  const RBible& bible = CurrentBibleRecord();
  const std::string& section = bible.FileName;
  file.WriteBool(section, "DefaultFont", bible.DefaultFont);
  file.WriteBool(section, "DefaultTitles", bible.DefaultTitles);
  file.WriteBool(section, "RightToLeft", bible.RightToLeft);
  file.WriteBool(section, "Compare", bible.Compare);
  // Name and size are written only for a font of the module's own; under the default font the read
  // side falls back to DefaultBibleFont for keys that are absent.
  if (!bible.DefaultFont) {
    file.WriteString(section, "FontName", bible.FontName);
    file.WriteInteger(section, "FontSize", bible.FontSize);
  }
  if (!bible.DefaultTitles) {
    file.WriteString(section, "TitlesLang", bible.TitlesLang);
    file.WriteInteger(section, "TitlesSize", bible.TitlesSize);
  }
  if (!UnicodePlatform) file.WriteInteger(section, "Charset", bible.Charset);
}

void ReadUnitsIni() {
  TProfileFile file = WhileReading(UnitsIniPath(), [] { return TProfileFile(UnitsIniPath()); });
  ForEachModule([&] { ReadBibleSettings(file); });
}

void WriteUnitsIni() {
  TProfileFile file(UnitsIniPath());
  ForEachModule([&] { WriteBibleSettings(file); });
  // A run that changed no setting leaves the file on disk untouched.
  if (file.Modified()) file.Save();
}

}  // namespace solvane
