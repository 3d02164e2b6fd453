/*
 * Trims, compares, hashes, parses and splits byte strings, changing the case of ASCII letters
 * alone so that the bytes of other UTF-8 characters stay as they are. Numbers go from the quick
 * path to the general one: MyStrToInt tries PlainDigits, then hands the trimmed text to
 * ParseInt32, which picks hexadecimal or decimal by its prefix. The views that TrimBlanks and
 * SplitTabs give back point into the caller's text, which must outlive them.
 */
#include "library/TextHelpers.h"

#include <limits>

namespace solvane {

std::string_view TrimBlanks(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpFirst(std::string_view text) {
  std::string result(text);
  if (!result.empty()) result[0] = AsciiUpper(result[0]);
  return result;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  return true;
}

// FNV-1a over the upper-cased bytes.
size_t TAsciiCaseHash::operator()(std::string_view text) const {
  uint64_t hash = 14695981039346656037ull;
  for (char c : text) {
    // Upper-casing first gives texts that EqualsIgnoringAsciiCase calls equal the same hash, as a
    // hash table requires.
    hash ^= static_cast<unsigned char>(AsciiUpper(c));
    hash *= 1099511628211ull;
  }
  return static_cast<size_t>(hash);
}

namespace {

// Hexadecimal digits fill the 32 bits as an unsigned pattern, so $FFFFFFFF
// reads as -1, as the platform's own conversion does.
std::optional<int32_t> ParseHex(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : digits) {
    int d = HexDigitValue(c);
    if (d < 0) return std::nullopt;
    value = value * 16 + static_cast<uint64_t>(d);
    // Checked after each digit, so the 64-bit value cannot overflow however many digits follow;
    // leading zeros do no harm.
    if (value > std::numeric_limits<uint32_t>::max()) return std::nullopt;
  }
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

std::optional<int32_t> ParseDecimal(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Lets 2147483648 through, one more than the maximum, because "-2147483648" needs it before
    // the sign is applied. Without the minus, the check after the loop refuses it.
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace

std::optional<int32_t> ParseInt32(std::string_view text) {
  if (text.starts_with("0x") || text.starts_with("0X")) return ParseHex(text.substr(2));
  if (text.starts_with('$')) return ParseHex(text.substr(1));
  return ParseDecimal(text);
}

namespace {

// Up to nine digits and nothing else, as nearly every number of a module
// is: such a number fits and needs none of the general syntax.
std::optional<int32_t> PlainDigits(std::string_view text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  int32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

int32_t MyStrToInt(std::string_view text) {
  if (std::optional<int32_t> plain = PlainDigits(text)) return *plain;
  // Text that is no number, or is out of range, gives 0, which a caller cannot tell from a real 0.
  return ParseInt32(TrimBlanks(text)).value_or(0);
}

void ReplaceAll(std::string& text, std::string_view search, std::string_view replacement) {
  // An empty search text would be found again at the same place without end.
  if (search.empty()) return;
  size_t found = text.find(search);
  if (found == std::string::npos) return;
  std::string result;
  result.reserve(text.size());
  size_t rest = 0;
  while (found != std::string::npos) {
    result.append(text, rest, found - rest);
    result.append(replacement);
    // The search goes on behind the match in the old text, so replacements are not searched
    // themselves: "aa" to "a" turns "aaaa" into "aa".
    rest = found + search.size();
    found = text.find(search, rest);
  }
  result.append(text, rest, std::string::npos);
  text = std::move(result);
}

// A line with n tabs gives n + 1 fields, empty ones included: "a\t\tb" gives "a", "" and "b", and
// an empty line gives one empty field.
void SplitTabs(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  size_t start = 0;
  for (;;) {
    size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) {
      fields.push_back(TrimBlanks(line.substr(start)));
      return;
    }
    fields.push_back(TrimBlanks(line.substr(start, tab - start)));
    start = tab + 1;
  }
}

}  // namespace solvane
