#pragma once
// A module file of ours: header lines, then one line per verse
// "book<TAB>chapter<TAB>verse<TAB>text", UTF-8, every line ended by CR LF.

#include <string>
#include <string_view>

namespace solvane::import {

struct TModuleHeader {
  std::string Name;
  std::string Abbreviation;
  std::string Copyright;
  std::string Language;
  std::string Note;
};

class TModuleWriter {
 public:
  // Each value is put on one line and cut, at a character boundary, to the
  // capacity its field has when the file is read; empty values are left out.
  explicit TModuleWriter(const TModuleHeader& header);

  // An empty text writes nothing: our format has no empty verses.
  void AddVerse(int book, int chapter, int verse, std::string_view text);

  int VerseCount() const { return verses_; }
  const std::string& Bytes() const { return bytes_; }

 private:
  void AddHeaderLine(std::string_view key, std::string_view value, size_t capacity);

  std::string bytes_;
  int verses_ = 0;
};

// A header value as the file holds it: on one line, blanks collapsed, and
// cut to `capacity` bytes at a character boundary.
std::string HeaderValue(std::string_view value, size_t capacity);

// The longest start of `text` that fits in `capacity` bytes and ends at a
// UTF-8 character boundary.
std::string_view CutAtCharacter(std::string_view text, size_t capacity);

// Replaces the file at `path` through a temporary file beside it and a
// rename, holding back interrupt signals meanwhile, so that no half-written
// module file is ever left. Throws EWriteError.
void WriteModuleFile(const std::string& path, std::string_view bytes);

}  // namespace solvane::import
