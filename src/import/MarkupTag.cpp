/*
 * Splits the text between a tag's angle brackets into a name, raw attribute text and two slash
 * flags, and looks attributes up on demand. ParseMarkupTag does not examine the attributes;
 * TagAttribute scans them from the start at each call. Names and values are views into the
 * caller's text, which has to outlive them, and entities in values stay as written.
 */
#include "import/MarkupTag.h"

#include "library/TextHelpers.h"

namespace solvane::import {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

size_t SkipSpaces(std::string_view text, size_t at) {
  while (at < text.size() && IsSpace(text[at])) ++at;
  return at;
}

size_t NameEnd(std::string_view text, size_t at) {
  while (at < text.size() && !IsSpace(text[at]) && text[at] != '=' && text[at] != '/') ++at;
  return at;
}

// Reads the value after "name" at `at` (a quoted value, a bare word, or none)
// and returns where the next attribute may start.
size_t ReadValue(std::string_view text, size_t at, std::string_view& value) {
  value = {};
  at = SkipSpaces(text, at);
  if (at >= text.size() || text[at] != '=') return at;
  at = SkipSpaces(text, at + 1);
  if (at >= text.size()) return at;
  if (text[at] == '"' || text[at] == '\'') {
    size_t close = text.find(text[at], at + 1);
    if (close == std::string_view::npos) close = text.size();
    value = text.substr(at + 1, close - at - 1);
    // With no closing quote this is text.size() + 1; SkipSpaces and the loop in TagAttribute both
    // test for less than the size, so the scan simply ends.
    return close + 1;
  }
  // A bare word ends only at a blank, so n=a/b gives "a/b", although '/' would end a name.
  size_t end = at;
  while (end < text.size() && !IsSpace(text[end])) ++end;
  value = text.substr(at, end - at);
  return end;
}

}  // namespace

TMarkupTag ParseMarkupTag(std::string_view inside) {
  TMarkupTag tag;
  // The trailing slash is taken first, so a lone "/" becomes an empty tag without a name, not a
  // closing one.
  if (!inside.empty() && inside.back() == '/') {
    tag.Empty = true;
    inside.remove_suffix(1);
  }
  if (!inside.empty() && inside.front() == '/') {
    tag.Closing = true;
    inside.remove_prefix(1);
  }
  size_t end = NameEnd(inside, 0);
  tag.Name = inside.substr(0, end);
  tag.Attributes = inside.substr(end);
  return tag;
}

std::optional<std::string_view> TagAttribute(const TMarkupTag& tag, std::string_view name) {
  std::string_view text = tag.Attributes;
  size_t at = SkipSpaces(text, 0);
  while (at < text.size()) {
    size_t end = NameEnd(text, at);
    if (end == at) {  // a stray '=' or '/'
      at = SkipSpaces(text, at + 1);
      continue;
    }
    std::string_view value;
    // The value is read before the names are compared, because the scan has to step over it: words
    // inside a quoted value are then not mistaken for attributes. The first match wins, and a name
    // without '=' gives an empty value, not nullopt.
    size_t next = ReadValue(text, end, value);
    if (EqualsIgnoringAsciiCase(text.substr(at, end - at), name)) return value;
    at = SkipSpaces(text, next);
  }
  return std::nullopt;
}

bool AttributeIs(const TMarkupTag& tag, std::string_view name, std::string_view value) {
  auto found = TagAttribute(tag, name);
  return found && *found == value;
}

}  // namespace solvane::import
