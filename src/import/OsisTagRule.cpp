// What the OSIS elements of SWORD modules do in a verse of ours. TEI modules
// go through the same rule: the elements they share mean the same.

#include "import/XmlMarkup.h"

namespace solvane::import {

namespace {

bool IsItalic(const TMarkupTag& tag) {
  auto type = TagAttribute(tag, "type");
  if (!type) type = TagAttribute(tag, "rend");  // TEI
  return type && NameIsOneOf(*type, {"italic", "i", "emphasis"});
}

TTagEffect DivisionRule(const TMarkupTag& tag) {
  std::string_view type = TagAttribute(tag, "type").value_or("");
  // Divisions around the books rather than in them.
  if (NameIsOneOf(type, {"back", "colophon", "front", "glossary", "introduction", "preface",
                         "titlePage"})) {
    return SpanTag(TSpan::Hidden);
  }
  if (type == "book" && tag.Empty && TagAttribute(tag, "eID")) return kStopTag;
  return kBreakTag;
}

}  // namespace

TTagEffect OsisTagRule(const TMarkupTag& tag) {
  const std::string_view name = tag.Name;
  if (name == "w") return kIgnoreTag;  // the most frequent: Strong's numbers and morphology
  if (name == "transChange") {
    return SpanTag(AttributeIs(tag, "type", "added") ? TSpan::Added : TSpan::Plain);
  }
  if (name == "hi") return SpanTag(IsItalic(tag) ? TSpan::Italic : TSpan::Plain);
  if (name == "divineName") return SpanTag(TSpan::Upper);
  if (NameIsOneOf(name, {"head", "note", "speaker", "title"})) return SpanTag(TSpan::Hidden);
  if (name == "div") return DivisionRule(tag);
  TTagEffect effect = NameIsOneOf(name, {"cell", "chapter", "item", "l", "lb", "lg", "list",
                                         "milestone", "p", "row", "table", "verse"})
                          ? kBreakTag
                          : kIgnoreTag;
  if (name == "q" || name == "milestone") effect.Insert = TagAttribute(tag, "marker").value_or("");
  return effect;
}

}  // namespace solvane::import
