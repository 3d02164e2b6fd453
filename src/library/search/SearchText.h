#pragma once
// The small rules of searching wide text: trimming the query, folding the
// case of a text, splitting a query into words and what a word character is.

#include <string>
#include <string_view>
#include <vector>

namespace solvane {

// The text without the characters of code 32 and below at either end.
std::u16string_view WideTrim(std::u16string_view text);

// A unit outside ASCII lower-cased as the system lower-cases UTF-16 text;
// one whose lower case lies outside the 16-bit range stays, so folding
// keeps the length of every text.
char16_t FoldNonAsciiUnit(char16_t unit);

// One code unit lower-cased. ASCII is most of what a module holds, and
// the system gives the same answer there.
inline char16_t FoldUnit(char16_t unit) {
  if (unit >= 0x80) return FoldNonAsciiUnit(unit);
  return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + 32) : unit;
}

// The text lower-cased unit by unit, or unchanged when case matters.
std::u16string FoldCase(std::u16string_view text, bool caseSensitive);
// The same into `folded`, which keeps its storage from one verse to the next.
void FoldCase(std::u16string_view text, bool caseSensitive, std::u16string& folded);

// The non-empty runs between spaces (code 32 only: tabs do not split), in
// order, duplicates kept.
std::vector<std::u16string> SplitWords(std::u16string_view text);

// Letters of every script, [ \ ] ^ _ ` { | } ~ and everything outside ASCII;
// not digits, blanks or the punctuation below the letter A.
inline bool IsWordChar(char16_t ch) { return ch >= u'A'; }

}  // namespace solvane
