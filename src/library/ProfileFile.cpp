#include "library/ProfileFile.h"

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
  if (ReadFileBytes(path_, bytes)) Parse(bytes.View());
  else unreadable_ = std::filesystem::exists(path_, error);
}

TProfileFile::TProfileFile(std::string path, std::string_view text) : path_(std::move(path)) {
  Parse(text);
}

// Lines end at CR LF, LF or CR, as the profile functions read them.
void TProfileFile::Parse(std::string_view text) {
  while (!text.empty()) {
    size_t end = text.find_first_of("\r\n");
    lines_.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    size_t next = end + 1;
    if (text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
    text.remove_prefix(next);
  }
}

// The keys of one section are read and written one after the other, so the
// last section found is remembered: a file of many modules stays linear.
size_t TProfileFile::FindSection(std::string_view section) const {
  std::string_view name;
  if (lastHeader_ != npos && EqualsIgnoringAsciiCase(lastSection_, section)) return lastHeader_;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (SectionNameOf(lines_[i], name) && EqualsIgnoringAsciiCase(name, section)) {
      lastSection_ = section;
      lastHeader_ = i;
      return i;
    }
  }
  return npos;
}

size_t TProfileFile::SectionEnd(size_t header) const {
  std::string_view name;
  size_t i = header + 1;
  while (i < lines_.size() && !SectionNameOf(lines_[i], name)) ++i;
  return i;
}

size_t TProfileFile::FindKey(size_t header, std::string_view key) const {
  std::string_view name, value;
  size_t end = SectionEnd(header);
  for (size_t i = header + 1; i < end; ++i)
    if (KeyOf(lines_[i], name, value) && EqualsIgnoringAsciiCase(name, key)) return i;
  return npos;
}

bool TProfileFile::FindValue(std::string_view section, std::string_view key,
                             std::string_view& value) const {
  size_t header = FindSection(section);
  if (header == npos) return false;
  size_t line = FindKey(header, key);
  if (line == npos) return false;
  std::string_view name;
  KeyOf(lines_[line], name, value);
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
  size_t header = FindSection(section);
  if (header == npos) {
    lines_.push_back("[" + std::string(section) + "]");
    lines_.push_back(KeyLine(key, value));
    return;
  }
  size_t line = FindKey(header, key);
  if (line != npos) {
    lines_[line] = KeyLine(key, value);
    return;
  }
  // After the section's last line that is not blank, so that the blank
  // lines between sections stay where they are.
  size_t insert = SectionEnd(header);
  while (insert > header + 1 && TrimBlanks(lines_[insert - 1]).empty()) --insert;
  // The insert lands after the remembered header, which therefore stays put.
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insert), KeyLine(key, value));
}

void TProfileFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void TProfileFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

std::string TProfileFile::Text() const {
  std::string text;
  for (const std::string& line : lines_) {
    text += line;
    text += "\r\n";
  }
  return text;
}

// Replacing a file that could not be read would drop every section that
// was not written again.
void TProfileFile::Save() const {
  if (unreadable_) throw EWriteError(path_);
  WriteFileAtomically(path_, Text());
}

}  // namespace solvane
