#pragma once
// An initialisation file (sections in brackets, key=value lines) with the
// rules of the Windows profile functions: section and key names compare
// without ASCII case; the first of duplicate sections or keys is the one
// read and written; other sections, unknown keys and foreign lines are
// kept; a new key goes to the end of its section, a new section to the end
// of the file. Changes stay in memory until Save, which replaces the file
// in one step. Sections and keys are indexed, so that reading every module's
// keys costs time in proportion to the file, however many sections it has.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "library/TextHelpers.h"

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

  // Writes the file with WriteFileAtomically, so a failure leaves the old
  // file whole. Throws EWriteError, also for a file that exists but could
  // not be read, which is left as it is.
  void Save() const;

 private:
  // Names compared without ASCII case -> index of the first entry so named.
  using TNameIndex = std::unordered_map<std::string, size_t, TAsciiCaseHash, TAsciiCaseEqual>;

  // A header line and the lines after it up to the next header. Its keys
  // are indexed when the section is first searched.
  struct TSection {
    std::string Header;
    std::vector<std::string> Lines;
    mutable TNameIndex Keys;  // key name -> index in Lines
    mutable bool KeysIndexed = false;
  };

  void Parse(std::string_view text);
  // Parses the file's own text again, after a write whose line would not
  // read back as one line.
  void Reparse();
  void AddSection(std::string header);
  // Index in sections_ of the first section so named, or npos.
  size_t FindSection(std::string_view section) const;
  // Index in the section's lines of the first line with the key, or npos.
  static size_t FindKey(const TSection& section, std::string_view key);
  static void InsertKeyLine(TSection& section, std::string line);
  // The value of the key, if the file has it.
  bool FindValue(std::string_view section, std::string_view key, std::string_view& value) const;

  std::string path_;
  // Lines without their line ends: those before the first header, then the
  // sections in file order.
  std::vector<std::string> preamble_;
  std::vector<TSection> sections_;
  TNameIndex sectionIndex_;
  bool modified_ = false;
  bool unreadable_ = false;  // the file exists but could not be read
};

}  // namespace solvane
