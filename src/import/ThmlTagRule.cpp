// What the ThML elements of SWORD modules do in a verse of ours.

#include "import/XmlMarkup.h"

namespace solvane::import {

TTagEffect ThmlTagRule(const TMarkupTag& tag) {
  const std::string_view name = tag.Name;
  if (NameIsOneOf(name, {"em", "i"})) return SpanTag(TSpan::Italic);
  if (NameIsOneOf(name, {"h1", "h2", "h3", "h4", "h5", "h6", "note", "scripRef"})) {
    return SpanTag(TSpan::Hidden);
  }
  if (NameIsOneOf(name, {"div"}) &&
      NameIsOneOf(TagAttribute(tag, "class").value_or(""), {"sechead", "title"})) {
    return SpanTag(TSpan::Hidden);
  }
  return NameIsOneOf(name, {"br", "div", "li", "p", "td", "tr"}) ? kBreakTag : kIgnoreTag;
}

}  // namespace solvane::import
