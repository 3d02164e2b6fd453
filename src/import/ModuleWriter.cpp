/*
 * Builds a module file in memory and then puts it on disk in one step. The constructor writes the
 * header lines, AddVerse appends verses after them in call order, and WriteModuleFile hands the
 * finished bytes to the atomic write. Verse text is appended as given. HeaderValue also shapes the
 * note that SourceNote.cpp expects in an existing file, so changing it changes which files an
 * import recognises.
 */
#include "import/ModuleWriter.h"

#include <signal.h>

#include <charconv>

#include "import/VerseText.h"
#include "library/AtomicFile.h"
#include "library/Bible.h"

namespace solvane::import {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

void AppendNumber(std::string& bytes, int value) {
  // A 32-bit int takes at most 11 characters, as in -2147483648, so to_chars has room for it.
  char digits[16];
  auto result = std::to_chars(digits, digits + sizeof digits, value);
  bytes.append(digits, result.ptr);
}

// Blocks the signals that end a program from the terminal or the system
// for as long as it lives; they are delivered when it goes.
class TSignalsHeld {
 public:
  TSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&held, signal);
    pthread_sigmask(SIG_BLOCK, &held, &previous_);
  }
  // Puts the earlier mask back instead of unblocking the four signals, so one that the caller had
  // already blocked stays blocked.
  ~TSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  TSignalsHeld(const TSignalsHeld&) = delete;
  TSignalsHeld& operator=(const TSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace

std::string_view CutAtCharacter(std::string_view text, size_t capacity) {
  if (text.size() <= capacity) return text;
  // text[cut] is the first byte left out; if it is a continuation byte, the cut would split a
  // character. "a" and a two-byte letter with capacity 2 step back to 1 and give "a".
  size_t cut = capacity;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut);
}

TModuleWriter::TModuleWriter(const TModuleHeader& header) {
  AddHeaderLine("#name", header.Name, kNameCapacity);
  AddHeaderLine("#abbreviation", header.Abbreviation, kAbbreviationCapacity);
  AddHeaderLine("#copyright", header.Copyright, kCopyrightCapacity);
  AddHeaderLine("#language", header.Language, kLanguageCapacity);
  AddHeaderLine("#filetype", "Unmapped-BCV", kFileTypeCapacity);
  AddHeaderLine("#note", header.Note, kNoteCapacity);
}

std::string HeaderValue(std::string_view value, size_t capacity) {
  std::string line = TextOnOneLine(value);
  // The cut can fall just after a blank: "ab cd" at capacity 3 gives "ab ", which is trimmed to
  // "ab".
  std::string_view cut = CutAtCharacter(line, capacity);
  while (!cut.empty() && cut.back() == ' ') cut.remove_suffix(1);
  return std::string(cut);
}

void TModuleWriter::AddHeaderLine(std::string_view key, std::string_view value, size_t capacity) {
  std::string line = HeaderValue(value, capacity);
  if (line.empty()) return;
  bytes_.append(key).append("\t").append(line).append(kLineEnd);
}

void TModuleWriter::AddVerse(int book, int chapter, int verse, std::string_view text) {
  if (text.empty()) return;
  AppendNumber(bytes_, book);
  bytes_ += '\t';
  AppendNumber(bytes_, chapter);
  bytes_ += '\t';
  AppendNumber(bytes_, verse);
  bytes_ += '\t';
  bytes_.append(text).append(kLineEnd);
  ++verses_;
}

void WriteModuleFile(const std::string& path, std::string_view bytes) {
  // Declared before the write, so its destructor runs after it, even when the write throws.
  TSignalsHeld held;
  WriteFileAtomically(path, bytes);
}

}  // namespace solvane::import
