#pragma once
// The rich text document model: what a page or a notes file holds once it is
// read, and what is written back. Plain data, compared by value.
//
// A document is a list of paragraphs; a paragraph is a list of runs of text
// in one character format. Paragraph breaks are the boundaries between
// paragraphs and never appear in the text. Within a paragraph a line break
// is kLineBreak (U+2028, as QTextDocument keeps it) and a tab is kTab; no
// other control character below U+0020 occurs.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvane {

constexpr char16_t kLineBreak = u'\u2028';
constexpr char16_t kTab = u'\t';

enum class TAlignment : uint8_t { Left, Right, Centre, Justified };

struct TRgb {
  uint8_t Red = 0;
  uint8_t Green = 0;
  uint8_t Blue = 0;
  bool operator==(const TRgb&) const = default;
};

// Sizes are counted in half-points, as RTF counts them: 24 is 12 points.
constexpr int32_t kDefaultHalfPoints = 24;
constexpr int32_t kMinHalfPoints = 2;
constexpr int32_t kMaxHalfPoints = 3276;

struct TCharFormat {
  std::string Face{};  // UTF-8; empty: the displaying control's default face
  int32_t HalfPoints = kDefaultHalfPoints;
  std::optional<TRgb> Colour{};  // empty: automatic, the control's text colour
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Strikeout = false;
  bool operator==(const TCharFormat&) const = default;
};

struct TRun {
  std::u16string Text{};
  TCharFormat Format{};
  bool operator==(const TRun&) const = default;
};

struct TParagraph {
  TAlignment Alignment = TAlignment::Left;
  bool Bullet = false;  // an item of a bulleted (or numbered) list
  // Never an empty run, and neighbouring runs differ in format.
  std::vector<TRun> Runs{};
  // The format of the paragraph mark: an empty paragraph shows in it (its
  // height comes from it) and typing at the paragraph's end continues in it.
  TCharFormat MarkFormat{};
  bool operator==(const TParagraph&) const = default;
};

struct TRichDocument {
  std::vector<TParagraph> Paragraphs{};
  bool operator==(const TRichDocument&) const = default;
};

// Appends text to the paragraph, extending the last run when it has the same
// format, so that the paragraph keeps the rules above. Empty text adds nothing.
void AppendText(TParagraph& paragraph, std::u16string_view text, const TCharFormat& format);

}  // namespace solvane
