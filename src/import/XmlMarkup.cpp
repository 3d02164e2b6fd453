#include "import/XmlMarkup.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "import/Entities.h"
#include "import/UsfmMarkers.h"
#include "library/TextHelpers.h"

namespace solvane::import {

namespace {

// A reference longer than this is not taken for one: the '&' stays text.
constexpr size_t kLongestEntity = 12;

struct TOpenSpan {
  std::string Key;  // as SpanKey makes it
  TSpan Span;
};

// What an end tag or an eID milestone is matched by: an element by its name
// in any ASCII case, a milestone by its exact sID, never one by the other.
std::string SpanKey(std::string_view key, bool milestone) {
  std::string made(1, milestone ? 'm' : 'e');
  for (char c : key) made += milestone ? c : AsciiUpper(c);
  return made;
}

class TXmlRenderer {
 public:
  TXmlRenderer(TTagRule rule, TVerseWriter& writer) : rule_(rule), writer_(writer) {}

  void Tag(std::string_view inside);
  // Returns the number of bytes of `rest` (which starts with '&') consumed.
  size_t Entity(std::string_view rest);

 private:
  // Closes the span with this key and every span opened inside it.
  bool CloseSpan(std::string_view key, bool milestone);
  void OpenSpan(std::string_view key, bool milestone, TSpan span);
  void StartTag(const TMarkupTag& tag);

  TTagRule rule_;
  TVerseWriter& writer_;
  std::vector<TOpenSpan> open_;
  // How many spans of each key are open, so that an end tag that matches
  // none of them is known at once: a stray one must not cost a search
  // through every span still open.
  std::unordered_map<std::string, int> openKeys_;
};

void TXmlRenderer::Tag(std::string_view inside) {
  TMarkupTag tag = ParseMarkupTag(inside);
  if (tag.Closing) {
    if (!CloseSpan(tag.Name, false) && rule_(tag).Action == TTagAction::Break) writer_.Break();
    return;
  }
  if (tag.Empty) {
    if (auto endOf = TagAttribute(tag, "eID")) CloseSpan(*endOf, true);
  }
  StartTag(tag);
}

void TXmlRenderer::StartTag(const TMarkupTag& tag) {
  TTagEffect effect = rule_(tag);
  switch (effect.Action) {
    case TTagAction::Ignore:
      break;
    case TTagAction::Break:
      writer_.Break();
      break;
    case TTagAction::Stop:
      writer_.Stop();
      break;
    case TTagAction::Span:
      if (!tag.Empty) {
        OpenSpan(tag.Name, false, effect.Span);
      } else if (auto startOf = TagAttribute(tag, "sID")) {
        OpenSpan(*startOf, true, effect.Span);
      }
      break;
  }
  if (!effect.Insert.empty()) writer_.Text(effect.Insert);
}

void TXmlRenderer::OpenSpan(std::string_view key, bool milestone, TSpan span) {
  open_.push_back({SpanKey(key, milestone), span});
  ++openKeys_[open_.back().Key];
  writer_.Open(span);
}

// The spans above the match are closed with it, so the search back costs no
// more than the spans it closes.
bool TXmlRenderer::CloseSpan(std::string_view key, bool milestone) {
  const std::string wanted = SpanKey(key, milestone);
  auto count = openKeys_.find(wanted);
  if (count == openKeys_.end() || count->second == 0) return false;
  bool closed = false;
  while (!closed) {
    closed = open_.back().Key == wanted;
    --openKeys_[open_.back().Key];
    writer_.Close(open_.back().Span);
    open_.pop_back();
  }
  return true;
}

size_t TXmlRenderer::Entity(std::string_view rest) {
  // Looking no further than the longest reference keeps a run of bare '&'
  // from searching the rest of the verse for each of them.
  size_t end = rest.substr(0, kLongestEntity + 1).find(';');
  if (end != std::string_view::npos) {
    if (auto text = DecodeEntity(rest.substr(1, end - 1))) {
      writer_.Text(*text);
      return end + 1;
    }
  }
  writer_.Text("&");
  return 1;
}

}  // namespace

bool NameIsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  for (std::string_view item : names) {
    if (EqualsIgnoringAsciiCase(item, name)) return true;
  }
  return false;
}

void RenderXmlMarkup(std::string_view raw, TTagRule rule, TVerseWriter& writer) {
  TXmlRenderer renderer(rule, writer);
  size_t at = 0;
  while (at < raw.size()) {
    if (raw[at] == '<') {
      size_t close = raw.find('>', at + 1);
      if (close == std::string_view::npos) break;  // a torn tag: the rest is not text
      renderer.Tag(raw.substr(at + 1, close - at - 1));
      at = close + 1;
    } else if (raw[at] == '&') {
      at += renderer.Entity(raw.substr(at));
    } else {
      size_t next = raw.find_first_of("<&", at);
      if (next == std::string_view::npos) next = raw.size();
      RenderUsfmText(raw.substr(at, next - at), writer);
      at = next;
    }
  }
}

}  // namespace solvane::import
