#pragma once
// Text files as the program has always read them: a CR ends a line and an
// LF right after it belongs to that line end; an LF on its own is an
// ordinary byte; byte 26 ends the file wherever it stands. Every text file
// the library reads (module files, titles files) goes through these rules.

#include <memory>
#include <string>
#include <string_view>

#include "library/FileMapping.h"
#include "library/RegularFile.h"

namespace solvane {

constexpr char kEndOfFileByte = 26;

// Where the line at the start of `text` ends. `complete` is false when the
// line might continue in bytes not yet read (only when more may follow).
struct TLineEnd {
  size_t Length = 0;  // bytes of the line, without its end
  size_t Next = 0;    // offset of the next line
  bool Complete = false;
  bool EndOfFile = false;  // byte 26 stood at the end of this line
};
TLineEnd FindLineEnd(std::string_view text, bool moreMayFollow);

// `text` cut at its first byte 26.
std::string_view CutAtEndOfFileByte(std::string_view text);

// Splits text held in memory into lines.
class TTextLines {
 public:
  explicit TTextLines(std::string_view text) : rest_(CutAtEndOfFileByte(text)) {}
  bool Next(std::string_view& line);

 private:
  std::string_view rest_;
};

// The whole content of a file, read with as few calls as its size allows.
// False, with no bytes, when the file cannot be opened or read, is no
// regular file or is larger than kFileSizeLimit.
struct TFileBytes {
  std::unique_ptr<char[]> Data;
  TFileMapping Mapping;  // holds the bytes instead of Data when the file was mapped
  size_t Size = 0;
  std::string_view View() const { return {Data ? Data.get() : Mapping.Bytes(), Size}; }
};
bool ReadFileBytes(const std::string& path, TFileBytes& bytes);

// ReadFileBytes, with the bytes mapped (library/FileMapping.h) when the
// system maps the file: its size as it was when opened.
bool MapFileBytes(const std::string& path, TFileBytes& bytes);

// A text file read line by line, in small chunks, so that reading the first
// lines of a long file costs only those lines.
class TTextFile {
 public:
  // False as TRegularFile::Open is false.
  bool Open(const std::string& path) { return file_.Open(path); }
  // The next line, valid until the next call. False at the end of the file.
  bool ReadLine(std::string_view& line);
  // A read error, or a file grown past kFileSizeLimit, ended the file.
  bool Failed() const { return failed_; }
  size_t BytesRead() const { return bytesRead_; }

 private:
  void Fill();

  TRegularFile file_;
  std::string buffer_;
  size_t start_ = 0;    // first byte of buffer_ not yet returned
  size_t scanned_ = 0;  // bytes after start_ known to hold no line end
  bool atEnd_ = false;
  bool failed_ = false;
  size_t bytesRead_ = 0;
};

}  // namespace solvane
