#include "import/XmlMarkup.h"

#include <vector>

#include "import/Entities.h"
#include "library/TextHelpers.h"

namespace solvane::import {

namespace {

// A reference longer than this is not taken for one: the '&' stays text.
constexpr size_t kLongestEntity = 12;

struct TOpenSpan {
  std::string_view Key;  // the element name, or the sID of a milestone
  bool Milestone;
  TSpan Span;
};

class TXmlRenderer {
 public:
  TXmlRenderer(TTagRule rule, TVerseWriter& writer) : rule_(rule), writer_(writer) {}

  void Tag(std::string_view inside);
  // Returns the number of bytes of `rest` (which starts with '&') consumed.
  size_t Entity(std::string_view rest);

 private:
  // Closes the span with this key and every span opened inside it.
  bool CloseSpan(std::string_view key, bool milestone);
  void StartTag(const TMarkupTag& tag);

  TTagRule rule_;
  TVerseWriter& writer_;
  std::vector<TOpenSpan> open_;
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
        open_.push_back({tag.Name, false, effect.Span});
        writer_.Open(effect.Span);
      } else if (auto startOf = TagAttribute(tag, "sID")) {
        open_.push_back({*startOf, true, effect.Span});
        writer_.Open(effect.Span);
      }
      break;
  }
  if (!effect.Insert.empty()) writer_.Text(effect.Insert);
}

bool TXmlRenderer::CloseSpan(std::string_view key, bool milestone) {
  for (size_t i = open_.size(); i-- > 0;) {
    if (open_[i].Milestone != milestone) continue;
    if (milestone ? open_[i].Key != key : !EqualsIgnoringAsciiCase(open_[i].Key, key)) continue;
    while (open_.size() > i) {
      writer_.Close(open_.back().Span);
      open_.pop_back();
    }
    return true;
  }
  return false;
}

size_t TXmlRenderer::Entity(std::string_view rest) {
  size_t end = rest.find(';');
  if (end != std::string_view::npos && end <= kLongestEntity) {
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
      writer.Text(raw.substr(at, next - at));
      at = next;
    }
  }
}

}  // namespace solvane::import
