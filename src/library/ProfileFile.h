#pragma once
// An initialisation file (sections in brackets, key=value lines) with the
// rules of the Windows profile functions: section and key names compare
// without ASCII case; the first of duplicate sections or keys is the one
// read and written; other sections, unknown keys and foreign lines are
// kept; a new key goes to the end of its section, a new section to the end
// of the file. Changes stay in memory until Save, which replaces the file
// in one step.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace solvane {

class TProfileFile {
 public:
  // Reads the file; a missing or unreadable file reads as empty.
  explicit TProfileFile(std::string path);

  // Parses `text` as the file's content instead of reading it.
  TProfileFile(std::string path, std::string_view text);

  const std::string& Path() const { return path_; }

  // A value is read through a buffer of 2048 characters, so it is cut to
  // 2047 bytes.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;
  // Decimal, or hexadecimal with a 0x or $ prefix; anything else gives the
  // default.
  int32_t ReadInteger(std::string_view section, std::string_view key, int32_t defaultValue) const;
  // Read as an integer; any value other than 0 is true.
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int32_t value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

  // True once a value has been written since the file was read.
  bool Modified() const { return modified_; }

  // The file's content as Save writes it: CR LF after every line.
  std::string Text() const;

  // Writes the file through a temporary file in the same folder and a
  // rename, so a failure leaves the old file whole. Throws EWriteError, also
  // for a file that exists but could not be read, which is left as it is.
  void Save() const;

 private:
  void Parse(std::string_view text);
  // Index of the section's header line, or npos.
  size_t FindSection(std::string_view section) const;
  // Index of the key's line within the section starting at `header`.
  size_t FindKey(size_t header, std::string_view key) const;
  size_t SectionEnd(size_t header) const;
  // The value of the key, if the file has it.
  bool FindValue(std::string_view section, std::string_view key, std::string_view& value) const;

  std::string path_;
  std::vector<std::string> lines_;  // without their line ends
  bool modified_ = false;
  bool unreadable_ = false;  // the file exists but could not be read
  mutable std::string lastSection_;
  mutable size_t lastHeader_ = std::string::npos;
};

}  // namespace solvane
