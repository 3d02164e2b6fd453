#pragma once
// The XML-like markups of SWORD modules (OSIS, ThML, TEI) rendered into a
// verse: one scanner, and for each markup a rule saying what a tag does.

#include <initializer_list>
#include <string_view>

#include "import/MarkupTag.h"
#include "import/VerseWriter.h"

namespace solvane::import {

enum class TTagAction : uint8_t {
  Ignore,  // the tag goes, its content stays
  Break,   // the tag separates words
  Span,    // the tag opens a span that its end tag (or its eID milestone) closes
  Stop,    // nothing after the tag is verse text
};

struct TTagEffect {
  TTagAction Action = TTagAction::Ignore;
  TSpan Span = TSpan::Plain;
  std::string_view Insert;  // text the tag stands for, such as a quotation mark
};

using TTagRule = TTagEffect (*)(const TMarkupTag& tag);

constexpr TTagEffect kIgnoreTag{};
constexpr TTagEffect kBreakTag{TTagAction::Break, TSpan::Plain, {}};
constexpr TTagEffect kStopTag{TTagAction::Stop, TSpan::Plain, {}};
constexpr TTagEffect SpanTag(TSpan span) { return {TTagAction::Span, span, {}}; }

// Names are compared without ASCII case: ThML is HTML, and no two OSIS
// elements differ in case only.
bool NameIsOneOf(std::string_view name, std::initializer_list<std::string_view> names);

// The rules see start, empty and end tags alike.
TTagEffect OsisTagRule(const TMarkupTag& tag);
TTagEffect ThmlTagRule(const TMarkupTag& tag);

void RenderXmlMarkup(std::string_view raw, TTagRule rule, TVerseWriter& writer);

}  // namespace solvane::import
