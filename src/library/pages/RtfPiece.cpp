#include "library/pages/RtfPiece.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "library/pages/RtfControl.h"
#include "library/pages/RtfDocument.h"

namespace solvane {

namespace {

bool IsSpecial(char c) { return c == '{' || c == '}' || c == '\\'; }

size_t NextSpecial(std::string_view text, size_t pos) {
  while (pos < text.size() && !IsSpecial(text[pos])) ++pos;
  return pos;
}

bool Holds(std::string_view text, char c) {
  return std::memchr(text.data(), c, text.size()) != nullptr;
}

// Whether `at` holds the b of a \b, which every \bin starts with.
bool IsBackslashB(std::string_view text, size_t at) {
  return text[at] == 'b' && text[at - 1] == '\\';
}

// Only a brace or a \bin can reach past a piece. The many backslashes of
// escaped text come before other letters than b, so looking for the b's
// passes over them; and the library's search for a byte is many times
// faster than a loop over the bytes of a verse, though not over those of
// a verse number.
bool MayReachPast(std::string_view piece) {
  constexpr size_t kShortPiece = 16;
  if (piece.size() < kShortPiece) {
    for (size_t at = 0; at < piece.size(); ++at)
      if (piece[at] == '{' || piece[at] == '}' || (at > 0 && IsBackslashB(piece, at))) return true;
    return false;
  }
  if (Holds(piece, '{') || Holds(piece, '}')) return true;
  for (size_t at = piece.find('b', 1); at != std::string_view::npos; at = piece.find('b', at + 1))
    if (IsBackslashB(piece, at)) return true;
  return false;
}

// Where a backslash goes in, in ascending order: before every brace that
// the piece does not pair and before each \bin whose data would run past
// the piece. Escaped, such a \bin and what follows it are read as text.
// Braces inside the data of a \bin that fits are data, not braces.
std::vector<size_t> UnpairedSpecials(std::string_view piece) {
  std::vector<size_t> escapes, open;
  for (size_t at = NextSpecial(piece, 0); at < piece.size(); at = NextSpecial(piece, at)) {
    if (piece[at] == '{') {
      open.push_back(at++);
    } else if (piece[at] == '}') {
      if (open.empty()) {
        escapes.push_back(at);
      } else {
        open.pop_back();
      }
      ++at;
    } else {
      TRtfControl control = ReadRtfControl(piece, at);
      size_t end = at + control.Length;
      if (control.BinaryBytes > piece.size() - end) {
        escapes.push_back(at++);
      } else {
        at = end + control.BinaryBytes;
      }
    }
  }
  size_t unclosed = escapes.size();
  escapes.insert(escapes.end(), open.begin(), open.end());
  std::inplace_merge(escapes.begin(), escapes.begin() + static_cast<std::ptrdiff_t>(unclosed),
                     escapes.end());
  return escapes;
}

// Puts a backslash before each of `escapes`, offsets from `start`, ascending.
void InsertEscapes(std::string& rtf, size_t start, const std::vector<size_t>& escapes) {
  if (escapes.empty()) return;
  std::string escaped;
  escaped.reserve(rtf.size() - start + escapes.size());
  size_t copied = start;
  for (size_t at : escapes) {
    escaped.append(rtf, copied, start + at - copied);
    escaped += '\\';
    copied = start + at;
  }
  escaped.append(rtf, copied);
  rtf.replace(start, std::string::npos, escaped);
}

// The words that end a cell or a row, define one, or take the paragraph
// out of the table: in a cell they would move the text after them into
// another column or out of the table.
bool LeavesCell(std::string_view word) {
  static constexpr std::array<std::string_view, 11> kWords{
      "cell",  "row",  "nestcell", "nestrow", "nesttableprops", "trowd",
      "cellx", "pard", "itap",     "sect",    "sectd"};
  return std::ranges::find(kWords, word) != kWords.end();
}

// The backslashes of the words that would leave the cell. The data of a
// \bin is passed over: it is no control.
std::vector<size_t> CellLeavers(std::string_view piece) {
  std::vector<size_t> escapes;
  for (size_t at = piece.find('\\'); at < piece.size(); at = piece.find('\\', at)) {
    TRtfControl control = ReadRtfControl(piece, at);
    size_t letters = 0;
    while (1 + letters < control.Length && rtf_control::IsLetter(piece[at + 1 + letters]))
      ++letters;
    if (LeavesCell(piece.substr(at + 1, letters))) escapes.push_back(at);
    at += control.Length + control.BinaryBytes;
  }
  return escapes;
}

}  // namespace

void BalanceRtfPiece(std::string& rtf, size_t start) {
  std::string_view piece = std::string_view(rtf).substr(start);
  if (MayReachPast(piece)) InsertEscapes(rtf, start, UnpairedSpecials(piece));
}

void KeepRtfPieceInCell(std::string& rtf, size_t start) {
  InsertEscapes(rtf, start, CellLeavers(std::string_view(rtf).substr(start)));
}

void AppendRtfPiece(std::string& rtf, std::string_view text) {
  size_t start = rtf.size();
  AppendConvertedMarkup(rtf, text);
  BalanceRtfPiece(rtf, start);
}

}  // namespace solvane
