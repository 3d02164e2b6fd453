// Settings files are outside input: any bytes must parse and read, and
// what is written must read back, before and after a trip through the
// file's text.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzHome.h"
#include "library/ProfileFile.h"
#include "library/TextHelpers.h"

namespace {

using namespace solvane;
using fuzz::Require;

constexpr size_t kMostNames = 16;
// A longer written value is expected back cut to this many bytes: one of 3000 must read as its
// first 2047.
constexpr size_t kValueLimit = 2047;

// Views into the text given to NamesIn, not copies, so that buffer must outlive them; writes to
// the profile leave them alone.
struct TName {
  std::string_view Section, Key, Value;
};

// The section and key names the text holds, read plainly, so that the
// reads and writes below reach the entries of the file.
std::vector<TName> NamesIn(std::string_view text) {
  std::vector<TName> names;
  std::string_view section;
  while (!text.empty() && names.size() < kMostNames) {
    size_t end = std::min(text.find_first_of("\r\n"), text.size());
    std::string_view line = TrimBlanks(text.substr(0, end));
    // A last line without a line break has end equal to the size, and removing one more than that
    // is undefined, hence the min. A "\r\n" pair yields an empty line in between, which adds no
    // name.
    text.remove_prefix(std::min(end + 1, text.size()));
    size_t equals = line.find('=');
    // "[A]" has its bracket at 2, so one character is taken. With no bracket, npos - 1 is clamped
    // to the rest of the line, so "[A" gives "A" too.
    if (line.starts_with('[')) section = TrimBlanks(line.substr(1, line.find(']') - 1));
    else if (equals != std::string_view::npos)
      names.push_back({section, TrimBlanks(line.substr(0, equals)),
                       TrimBlanks(line.substr(equals + 1))});
  }
  return names;
}

bool Clean(std::string_view text) {
  return text.find_first_of("\r\n") == std::string_view::npos && TrimBlanks(text) == text;
}

// Names and values that a profile line can hold and give back unchanged.
bool ReadsBack(std::string_view section, std::string_view key, std::string_view value) {
  // The size test keeps a lone quote mark, whose first and last character are the same one, from
  // counting as quoted.
  bool quoted = value.size() >= 2 && (value[0] == '"' || value[0] == '\'') &&
                value.back() == value[0];
  return Clean(section) && section.find(']') == std::string_view::npos && Clean(key) &&
         !key.empty() && key.find('=') == std::string_view::npos && key[0] != '[' &&
         key[0] != ';' && Clean(value) && !quoted;
}

void CheckWriteString(TProfileFile& file, std::string_view section, std::string_view key,
                      std::string_view value) {
  // Written before the check, so that names and values with no promise of reading back still go
  // through the writer.
  file.WriteString(section, key, value);
  if (!ReadsBack(section, key, value)) return;
  std::string expected(value.substr(0, kValueLimit));
  Require(file.ReadString(section, key, "") == expected, "a written value reads back");
  TProfileFile again(file.Path(), file.Text());
  Require(again.ReadString(section, key, "") == expected, "a saved value reads back");
}

void CheckWriteNumbers(TProfileFile& file, std::string_view section, std::string_view key,
                       int32_t number) {
  file.WriteInteger(section, key, number);
  file.WriteBool(section, "FuzzFlag", number % 2 != 0);
  if (!ReadsBack(section, key, "0")) return;
  // The default differs from the number in its lowest bit, 261 for 260, so a read that falls back
  // to it fails here.
  Require(file.ReadInteger(section, key, number ^ 1) == number, "a written number reads back");
  Require(file.ReadBool(section, "FuzzFlag", number % 2 == 0) == (number % 2 != 0),
          "a written flag reads back");
}

int32_t NumberFor(size_t index, std::string_view value) {
  constexpr int32_t kEdges[] = {0, -1, 260, std::numeric_limits<int32_t>::min(),
                                std::numeric_limits<int32_t>::max()};
  if (index < std::size(kEdges)) return kEdges[index];
  return static_cast<int32_t>(std::hash<std::string_view>()(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  TProfileFile file("units.ini", text);
  std::string firstText = file.Text();
  Require(TProfileFile("units.ini", firstText).Text() == firstText, "the text is stable");
  std::vector<TName> names = NamesIn(text);
  for (const TName& name : names) {
    file.ReadString(name.Section, name.Key, "default");
    file.ReadInteger(name.Section, name.Key, -7);
    file.ReadBool(name.Section, name.Key, true);
  }
  for (size_t i = 0; i < names.size(); ++i) {
    const TName& name = names[i];
    // Takes the next entry's value, the last entry taking the first's, so with two or more names
    // values move between keys.
    CheckWriteString(file, name.Section, name.Key, names[(i + 1) % names.size()].Value);
    // The added "#" keeps the number's key apart from the string just written and from "FuzzFlag".
    CheckWriteNumbers(file, name.Section, std::string(name.Key) + "#", NumberFor(i, name.Value));
  }
  // Runs even when no names were found; a line break in these bytes leaves only the write tested.
  CheckWriteString(file, "Fuzz Section", "Key", text.substr(0, 64));
  return 0;
}
