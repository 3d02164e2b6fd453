#pragma once
// Small stateless helpers over byte strings: numbers, trimming, replacing and
// tab-separated fields. A "blank" is any byte from 0 to 32.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvane {

inline bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view TrimBlanks(std::string_view text);

// First letter a-z made A-Z; every other byte unchanged.
std::string UpFirst(std::string_view text);

// Upper-cases the ASCII letters only, so national letters compare by value.
char AsciiUpper(char c);
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// Hash and equality of names compared without ASCII case, for maps that are
// searched with a string_view.
struct TAsciiCaseHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const;
};
struct TAsciiCaseEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const {
    return EqualsIgnoringAsciiCase(a, b);
  }
};

// The value of a hexadecimal digit in either case, or -1.
inline int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The integer syntax of the platform: [+-]digits, or $hex, 0xhex, 0Xhex with
// at least one digit after the prefix. A lone x is no prefix, so x10 is no
// number. The whole text must be used and the value must fit in 32 bits.
std::optional<int32_t> ParseInt32(std::string_view text);

// ParseInt32 of the trimmed text, 0 when it is not a number.
int32_t MyStrToInt(std::string_view text);

void ReplaceAll(std::string& text, std::string_view search, std::string_view replacement);

// Fields of a tab-separated line, trimmed of blanks. The views point into
// the line. Every field is kept, however many tabs the line has.
void SplitTabs(std::string_view line, std::vector<std::string_view>& fields);

}  // namespace solvane
