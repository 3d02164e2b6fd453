/*
 * Fills a module record from the first lines of its file. ReadModuleHeader passes each line to
 * ApplyHeaderLine, which finds the field to set through the key table. The fallback name and the
 * text column are derived from the fields, so both steps must follow the loop.
 */
#include "library/ModuleHeader.h"

#include <array>

#include "library/FileList.h"
#include "library/TextHelpers.h"

namespace solvane {

namespace {

struct THeaderKey {
  std::string_view Key;  // compared on its own length only, so #names is #name
  std::string RBible::*Field;
  size_t Capacity;
};

const std::array<THeaderKey, 6> kHeaderKeys{{
    {"#name", &RBible::Name, kNameCapacity},
    {"#abbreviation", &RBible::Abbreviation, kAbbreviationCapacity},
    {"#copyright", &RBible::Copyright, kCopyrightCapacity},
    {"#language", &RBible::Language, kLanguageCapacity},
    {"#filetype", &RBible::FileType, kFileTypeCapacity},
    {"#note", &RBible::Note, kNoteCapacity},
}};

std::string Cut(std::string_view text, size_t capacity) {
  return std::string(text.substr(0, capacity));
}

}  // namespace

void ApplyHeaderLine(std::string_view line, RBible& bible) {
  line = TrimBlanks(line);
  if (line.empty() || line[0] != '#') return;
  size_t tab = line.find('\t');
  if (tab == std::string_view::npos) return;
  // No key is the beginning of another, so the order of the table does not matter.
  for (const THeaderKey& key : kHeaderKeys) {
    if (line.starts_with(key.Key)) {
      // The value starts after the first tab and keeps any later ones; a repeated key overwrites
      // the earlier value.
      bible.*key.Field = Cut(line.substr(tab + 1), key.Capacity);
      return;
    }
  }
}

uint8_t TextColumnForFileType(std::string_view fileType) {
  if (EqualsIgnoringAsciiCase(fileType, "unmapped-bcvs")) return 5;
  if (EqualsIgnoringAsciiCase(fileType, "mapped-bcvs")) return 8;
  return 3;
}

std::string NameFromFileName(const std::string& fileName) {
  std::string name = DropExtension(fileName);
  // Must come before the underscores are replaced, or "_utf8" would no longer be found:
  // "my_book_utf8.txt" becomes "my book".
  ReplaceAll(name, "_utf8", "");
  ReplaceAll(name, "_", " ");
  return Cut(name, kNameCapacity);
}

std::optional<size_t> ReadModuleHeader(const std::string& path, RBible& bible) {
  TTextFile file;
  if (!file.Open(path)) return std::nullopt;
  std::string_view line;
  // The count is tested first, so an eleventh line is never read.
  for (int i = 0; i < kHeaderLineCount && file.ReadLine(line); ++i) ApplyHeaderLine(line, bible);
  if (bible.Name.empty()) bible.Name = NameFromFileName(bible.FileName);
  bible.TextColumn = TextColumnForFileType(bible.FileType);
  return file.BytesRead();
}

}  // namespace solvane
