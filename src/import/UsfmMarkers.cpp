#include "import/UsfmMarkers.h"

#include "library/TextHelpers.h"

namespace solvane::import {

namespace {

// Marker names are ASCII, whatever the locale says of other bytes.
bool IsLetter(char c) { return AsciiUpper(c) >= 'A' && AsciiUpper(c) <= 'Z'; }
bool IsLetterOrDigit(char c) { return IsLetter(c) || (c >= '0' && c <= '9'); }

struct TUsfmMarker {
  std::string_view Name;
  bool Closing = false;
  size_t Length = 0;  // 0: no marker starts here
};

// The marker that starts at text[at], a backslash.
TUsfmMarker MarkerAt(std::string_view text, size_t at) {
  size_t end = at + 1;
  if (end < text.size() && text[end] == '+') ++end;
  if (end >= text.size() || !IsLetter(text[end])) return {};
  const size_t name = end;
  while (end < text.size() && IsLetterOrDigit(text[end])) ++end;
  TUsfmMarker marker{text.substr(name, end - name)};
  marker.Closing = end < text.size() && text[end] == '*';
  if (marker.Closing || (end < text.size() && text[end] == ' ')) ++end;
  marker.Length = end - at;
  return marker;
}

void Apply(const TUsfmMarker& marker, TVerseWriter& writer) {
  if (marker.Name != "add") return;
  marker.Closing ? writer.Close(TSpan::Added) : writer.Open(TSpan::Added);
}

}  // namespace

void RenderUsfmText(std::string_view text, TVerseWriter& writer) {
  size_t plain = 0;
  for (size_t at = text.find('\\'); at != std::string_view::npos; at = text.find('\\', at)) {
    TUsfmMarker marker = MarkerAt(text, at);
    if (marker.Length == 0) {
      ++at;  // a backslash of the text
      continue;
    }
    writer.Text(text.substr(plain, at - plain));
    Apply(marker, writer);
    at += marker.Length;
    plain = at;
  }
  writer.Text(text.substr(plain));
}

}  // namespace solvane::import
