#include "library/BibleText.h"

#include <algorithm>

#include "library/Shelf.h"
#include "library/TextHelpers.h"
#include "library/WordAtATime.h"

namespace solvane {

namespace {

bool AnyLines(const RBible& bible, int firstBook, int lastBook) {
  // lastBook is included, hence the + 1 for the end position.
  return std::any_of(bible.Lines.begin() + firstBook, bible.Lines.begin() + lastBook + 1,
                     [](const TBookLines& lines) { return !lines.empty(); });
}

void ClearLines(RBible& bible) {
  for (TBookLines& lines : bible.Lines) lines.clear();
  bible.UnsearchedLines.clear();
}

}  // namespace

std::string_view BookPrefix(std::string_view line) {
  if (line.size() < 2) return {};
  return line.substr(0, line[1] == '\t' ? 1 : 2);
}

int VerseLineBook(std::string_view line) {
  int book = MyStrToInt(BookPrefix(line));
  return book >= 1 && book <= kBookCount ? book : 0;
}

// The three short fields before the text nearly always lie in a line's
// first sixteen bytes, counted as two words: a loop over bytes to the third
// tab would miss its end at a branch in every line.
bool IsSearchedLine(std::string_view line) {
  constexpr size_t kCounted = 2 * wordwise::kWordBytes;
  if (line.size() >= kCounted &&
      wordwise::CountByte(wordwise::Load(line.data()), '\t') +
              wordwise::CountByte(wordwise::Load(line.data() + wordwise::kWordBytes), '\t') >=
          3)
    return true;
  int tabs = 0;
  for (char byte : line)
    if (byte == '\t' && ++tabs == 3) return true;
  return false;
}

void FileVerseLines(std::string_view text, RBible& bible) {
  ClearLines(bible);
  TTextLines lines(text);
  std::string_view line;
  std::string_view longest;
  while (lines.Next(line)) {
    int book = VerseLineBook(line);
    if (book == 0) continue;
    TBookLines& bookLines = bible.Lines[static_cast<size_t>(book)];
    if (!IsSearchedLine(line))
      bible.UnsearchedLines.push_back(
          {static_cast<uint8_t>(book), static_cast<uint32_t>(bookLines.size())});
    bookLines.push_back(line);
    if (line.size() > longest.size()) longest = line;
  }
  if (bible.FileType.empty()) {
    auto tabs = std::count(longest.begin(), longest.end(), '\t');
    // A count above 255 cannot name a field of a line split into 8-bit
    // column numbers; such lines keep the column the header gave.
    if (tabs > 3 && tabs <= 255) bible.TextColumn = static_cast<uint8_t>(tabs);
  }
  bible.HasOT = AnyLines(bible, 1, kLastOldTestamentBook);
  bible.HasNT = AnyLines(bible, kLastOldTestamentBook + 1, kLastNewTestamentBook);
  bible.HasApocrypha = AnyLines(bible, kLastNewTestamentBook + 1, kBookCount);
}

TModuleBytes ModuleBytes = TModuleBytes::Read;

void LoadBible() {
  RBible& bible = CurrentBibleRecord();
  if (bible.Loaded) return;
  TFileBytes bytes;
  auto read = ModuleBytes == TModuleBytes::Mapped ? MapFileBytes : ReadFileBytes;
  if (!read(BiblePath(), bytes)) {
    ClearLines(bible);
    return;
  }
  bible.Text = std::move(bytes);
  FileVerseLines(bible.Text.View(), bible);
  bible.Loaded = true;
}

std::string_view VerseTextField(const std::vector<std::string_view>& fields, const RBible& bible) {
  return bible.TextColumn < fields.size() ? fields[bible.TextColumn] : std::string_view();
}

}  // namespace solvane
