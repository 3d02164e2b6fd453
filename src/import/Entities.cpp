/*
 * Turns the name of a character reference into UTF-8 text. DecodeEntity chooses a parser by the
 * leading '#', and the code point that comes back is checked in one place before it is encoded.
 * The parsers judge only the form of a number or the presence of a name, so a well-formed number
 * outside Unicode passes them and is stopped by IsCharacter. A failure at either step gives
 * nullopt.
 */
#include "import/Entities.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>

#include "library/Utf8.h"

namespace solvane::import {

namespace {

// The names of U+00A0 to U+00FF, in code point order.
constexpr std::string_view kLatin1Names[] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
    "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
    "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
    "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
    "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
    "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};
// A name's position is its code point less 0xA0, so a dropped or added entry would shift the names
// after it. The count guards the length, not the order.
static_assert(std::size(kLatin1Names) == 96);

struct TNamedCharacter {
  std::string_view Name;
  char32_t CodePoint;
};

constexpr TNamedCharacter kOtherNames[] = {
    {"quot", 0x22},     {"amp", 0x26},      {"apos", 0x27},     {"lt", 0x3C},
    {"gt", 0x3E},       {"OElig", 0x152},   {"oelig", 0x153},   {"Scaron", 0x160},
    {"scaron", 0x161},  {"Yuml", 0x178},    {"ensp", 0x2002},   {"emsp", 0x2003},
    {"thinsp", 0x2009}, {"zwnj", 0x200C},   {"zwj", 0x200D},    {"lrm", 0x200E},
    {"rlm", 0x200F},    {"ndash", 0x2013},  {"mdash", 0x2014},  {"lsquo", 0x2018},
    {"rsquo", 0x2019},  {"sbquo", 0x201A},  {"ldquo", 0x201C},  {"rdquo", 0x201D},
    {"bdquo", 0x201E},  {"dagger", 0x2020}, {"Dagger", 0x2021}, {"bull", 0x2022},
    {"hellip", 0x2026}, {"permil", 0x2030}, {"prime", 0x2032},  {"Prime", 0x2033},
    {"lsaquo", 0x2039}, {"rsaquo", 0x203A}, {"euro", 0x20AC},   {"trade", 0x2122},
};

// Zero, values above 0x10FFFF and the surrogates 0xD800 to 0xDFFF are refused; the surrogates have
// no valid UTF-8 form.
bool IsCharacter(char32_t codePoint) {
  return codePoint != 0 && codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

// Takes the part after '#'. "233" is read in base 10, and "xE9" loses its x and is read in base
// 16; both give 233.
std::optional<char32_t> NumericReference(std::string_view digits) {
  int base = 10;
  if (!digits.empty() && (digits.front() == 'x' || digits.front() == 'X')) {
    base = 16;
    digits.remove_prefix(1);
  }
  uint32_t value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  // The whole text must be consumed, so "12a" fails although 12 was read. The empty check covers
  // "#" and "#x", and from_chars reports a number above 32 bits as an error instead of wrapping
  // it.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return value;
}

// Names are compared with case, since Eacute (0xC9) and eacute (0xE9) differ. For "eacute" the
// index is 73, and 0xA0 + 73 is 0xE9.
std::optional<char32_t> NamedReference(std::string_view name) {
  auto latin1 = std::find(std::begin(kLatin1Names), std::end(kLatin1Names), name);
  if (latin1 != std::end(kLatin1Names)) {
    return static_cast<char32_t>(0xA0 + (latin1 - std::begin(kLatin1Names)));
  }
  auto other = std::find_if(std::begin(kOtherNames), std::end(kOtherNames),
                            [&](const TNamedCharacter& named) { return named.Name == name; });
  if (other == std::end(kOtherNames)) return std::nullopt;
  return other->CodePoint;
}

}  // namespace

std::optional<std::string> DecodeEntity(std::string_view name) {
  std::optional<char32_t> codePoint = (!name.empty() && name.front() == '#')
                                          ? NumericReference(name.substr(1))
                                          : NamedReference(name);
  // "#xD800" and "#0" parse without error and are turned away only here.
  if (!codePoint || !IsCharacter(*codePoint)) return std::nullopt;
  std::string text;
  AppendUtf8(text, *codePoint);
  return text;
}

}  // namespace solvane::import
