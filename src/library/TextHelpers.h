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

// The integer syntax of the platform: [+-]digits, or $hex, xhex, Xhex, 0xhex,
// 0Xhex. The whole text must be used and the value must fit in 32 bits.
std::optional<int32_t> ParseInt32(std::string_view text);

// ParseInt32 of the trimmed text, 0 when it is not a number.
int32_t MyStrToInt(std::string_view text);

void ReplaceAll(std::string& text, std::string_view search, std::string_view replacement);

// Fields of a tab-separated line, trimmed of blanks. The views point into
// the line. Every field is kept, however many tabs the line has.
void SplitTabs(std::string_view line, std::vector<std::string_view>& fields);

}  // namespace solvane
