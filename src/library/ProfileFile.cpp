#include "library/ProfileFile.h"

#include <algorithm>
#include <filesystem>

#include "library/AtomicFile.h"
#include "library/Errors.h"
#include "library/TextFile.h"
#include "library/TextHelpers.h"

namespace solvane {

namespace {

constexpr size_t kValueBufferSize = 2048;
constexpr size_t npos = std::string::npos;

bool SectionNameOf(std::string_view line, std::string_view& name) {
  line = TrimBlanks(line);
  if (line.empty() || line[0] != '[') return false;
  line.remove_prefix(1);
  name = TrimBlanks(line.substr(0, line.find(']')));
  return true;
}

bool KeyOf(std::string_view line, std::string_view& key, std::string_view& value) {
  line = TrimBlanks(line);
  if (line.empty() || line[0] == '[' || line[0] == ';') return false;
  size_t equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  key = TrimBlanks(line.substr(0, equals));
  value = TrimBlanks(line.substr(equals + 1));
  // The profile functions take the quotes off a quoted value.
  if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
    value = value.substr(1, value.size() - 2);
  return !key.empty();
}

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Lines end at CR LF, LF or CR, as the profile functions read them.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    size_t end =
        static_cast<size_t>(std::find_if(text.begin(), text.end(), IsLineEnd) - text.begin());
    lines.push_back(text.substr(0, end));
    if (end == text.size()) break;
    size_t next = end + 1;
    if (text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
    text.remove_prefix(next);
  }
  return lines;
}

bool IsOneLine(std::string_view text) { return std::none_of(text.begin(), text.end(), IsLineEnd); }

// A line that a parse of the saved file would put inside a section.
bool IsOneBodyLine(std::string_view line) {
  std::string_view name;
  return IsOneLine(line) && !SectionNameOf(line, name);
}

std::string KeyLine(std::string_view key, std::string_view value) {
  std::string line(key);
  line += '=';
  line += value;
  return line;
}

}  // namespace

TProfileFile::TProfileFile(std::string path) : path_(std::move(path)) {
  TFileBytes bytes;
  std::error_code error;
  if (ReadFileBytes(path_, bytes))
    Parse(bytes.View());
  else
    unreadable_ = std::filesystem::exists(path_, error);
}

TProfileFile::TProfileFile(std::string path, std::string_view text) : path_(std::move(path)) {
  Parse(text);
}

// The lines are split first, so that each section's lines are stored in
// one step and the index is sized once.
void TProfileFile::Parse(std::string_view text) {
  std::vector<std::string_view> lines = SplitLines(text);
  std::vector<size_t> headers;
  std::string_view name;
  for (size_t i = 0; i < lines.size(); ++i)
    if (SectionNameOf(lines[i], name)) headers.push_back(i);
  auto line = [&lines](size_t i) { return lines.begin() + static_cast<std::ptrdiff_t>(i); };
  preamble_.assign(line(0), line(headers.empty() ? lines.size() : headers[0]));
  sections_.reserve(headers.size());
  sectionIndex_.reserve(headers.size());
  for (size_t h = 0; h < headers.size(); ++h) {
    AddSection(std::string(lines[headers[h]]));
    size_t end = h + 1 < headers.size() ? headers[h + 1] : lines.size();
    sections_.back().Lines.assign(line(headers[h] + 1), line(end));
  }
}

void TProfileFile::Reparse() {
  std::string text = Text();
  preamble_.clear();
  sections_.clear();
  sectionIndex_.clear();
  Parse(text);
}

// A later section of a name already indexed is kept but never found.
void TProfileFile::AddSection(std::string header) {
  std::string_view name;
  SectionNameOf(header, name);
  sectionIndex_.emplace(std::string(name), sections_.size());
  sections_.push_back({std::move(header), {}, {}, false});
}

size_t TProfileFile::FindSection(std::string_view section) const {
  auto found = sectionIndex_.find(section);
  return found == sectionIndex_.end() ? npos : found->second;
}

size_t TProfileFile::FindKey(const TSection& section, std::string_view key) {
  std::string_view name, value;
  if (!section.KeysIndexed) {
    for (size_t i = 0; i < section.Lines.size(); ++i)
      if (KeyOf(section.Lines[i], name, value)) section.Keys.emplace(std::string(name), i);
    section.KeysIndexed = true;
  }
  auto found = section.Keys.find(key);
  return found == section.Keys.end() ? npos : found->second;
}

// After the section's last line that is not blank, so that the blank lines
// between sections stay where they are. Only blank lines follow the insert,
// and they hold no keys, so every indexed key keeps its place.
void TProfileFile::InsertKeyLine(TSection& section, std::string line) {
  size_t insert = section.Lines.size();
  while (insert > 0 && TrimBlanks(section.Lines[insert - 1]).empty()) --insert;
  std::string_view name, value;
  if (KeyOf(line, name, value)) section.Keys.emplace(std::string(name), insert);
  section.Lines.insert(section.Lines.begin() + static_cast<std::ptrdiff_t>(insert),
                       std::move(line));
}

bool TProfileFile::FindValue(std::string_view section, std::string_view key,
                             std::string_view& value) const {
  size_t index = FindSection(section);
  if (index == npos) return false;
  const TSection& found = sections_[index];
  size_t line = FindKey(found, key);
  if (line == npos) return false;
  std::string_view name;
  KeyOf(found.Lines[line], name, value);
  return true;
}

std::string TProfileFile::ReadString(std::string_view section, std::string_view key,
                                     std::string_view defaultValue) const {
  std::string_view value;
  if (!FindValue(section, key, value)) value = defaultValue;
  return std::string(value.substr(0, kValueBufferSize - 1));
}

int32_t TProfileFile::ReadInteger(std::string_view section, std::string_view key,
                                  int32_t defaultValue) const {
  std::string_view value;
  if (!FindValue(section, key, value)) return defaultValue;
  return ParseInt32(value).value_or(defaultValue);
}

bool TProfileFile::ReadBool(std::string_view section, std::string_view key,
                            bool defaultValue) const {
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TProfileFile::WriteString(std::string_view section, std::string_view key,
                               std::string_view value) {
  modified_ = true;
  std::string line = KeyLine(key, value);
  // A line end in the text, or a key that makes the line a header, changes
  // the file's shape once it is saved; reads must see that shape already.
  bool keepsShape = IsOneBodyLine(line) && IsOneLine(section);
  size_t index = FindSection(section);
  if (index == npos) {
    AddSection("[" + std::string(section) + "]");
    sections_.back().Lines.push_back(std::move(line));
  } else if (size_t at = FindKey(sections_[index], key); at != npos) {
    // The key read back from the new line is the one found, so the index holds.
    sections_[index].Lines[at] = std::move(line);
  } else {
    InsertKeyLine(sections_[index], std::move(line));
  }
  if (!keepsShape) Reparse();
}

void TProfileFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void TProfileFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

std::string TProfileFile::Text() const {
  std::string text;
  auto add = [&text](const std::string& line) {
    text += line;
    text += "\r\n";
  };
  for (const std::string& line : preamble_) add(line);
  for (const TSection& section : sections_) {
    add(section.Header);
    for (const std::string& line : section.Lines) add(line);
  }
  return text;
}

// Replacing a file that could not be read would drop every section that
// was not written again.
void TProfileFile::Save() const {
  if (unreadable_) throw EWriteError(path_, "the file could not be read");
  WriteFileAtomically(path_, Text());
}

}  // namespace solvane
