#pragma once
// The rich text document model: what a page or a notes file holds once it is
// read, and what is written back. Compared by value.
//
// A document is a list of paragraphs; a paragraph is a list of runs of text
// in one character format. Paragraph breaks are the boundaries between
// paragraphs and never appear in the text. Within a paragraph a line break
// is kLineBreak (U+2028, as QTextDocument keeps it) and a tab is kTab; no
// other control character below U+0020 occurs. A run is never empty, and
// neighbouring runs of a paragraph differ in format.
//
// Documents come from outside, and a few bytes of RTF can stand for an
// empty paragraph or a change of format, so a document is kept flat: all
// its text in one string, a small record for each paragraph and each run,
// and each distinct format once in a table that runs and paragraph marks
// refer to by index. TParagraph and TRun hold the same content as values,
// to build documents from and to compare them with.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/Font.h"
#include "richtext/CharStyle.h"
#include "richtext/Face.h"

namespace solvane {

constexpr char16_t kLineBreak = u'\u2028';
constexpr char16_t kTab = u'\t';

// Every offset into a document fits 32 bits. The readers give each unit of
// text, run and paragraph at least one byte of input, so they read at most
// this many bytes and leave the rest.
constexpr size_t kMaxDocumentBytes = UINT32_MAX;

enum class TAlignment : uint8_t { Left, Right, Centre, Justified };

struct TRgb {
  uint8_t Red = 0;
  uint8_t Green = 0;
  uint8_t Blue = 0;
  bool operator==(const TRgb&) const = default;
};

// Sizes are counted in half-points, as RTF counts them: 24 is 12 points.
constexpr int32_t kDefaultHalfPoints = 24;
constexpr int32_t kMinHalfPoints = 2 * kMinFontSize;
constexpr int32_t kMaxHalfPoints = 2 * kMaxFontSize;

struct TCharFormat {
  TFace Face{};  // no face: the displaying control's default face
  int32_t HalfPoints = kDefaultHalfPoints;
  std::optional<TRgb> Colour{};  // empty: automatic, the control's text colour
  TCharStyle Style{};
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
  std::vector<TRun> Runs{};
  // The format of the paragraph mark: an empty paragraph shows in it (its
  // height comes from it) and typing at the paragraph's end continues in it.
  TCharFormat MarkFormat{};
  bool operator==(const TParagraph&) const = default;
};

// A run as the document holds it; valid while the document is unchanged.
struct TRunView {
  std::u16string_view Text;
  uint32_t FormatIndex;  // into TRichDocument::Formats()
  const TCharFormat& Format;
};

class TRichDocument;

// A paragraph as the document holds it; valid while the document is unchanged.
class TParagraphView {
 public:
  TParagraphView(const TRichDocument& document, size_t index)
      : document_(document), index_(index) {}

  TAlignment Alignment() const;
  bool Bullet() const;
  uint32_t MarkFormatIndex() const;
  const TCharFormat& MarkFormat() const;
  size_t RunCount() const;
  TRunView Run(size_t run) const;
  std::u16string_view Text() const;  // of all its runs
  TParagraph Value() const;

 private:
  size_t FirstRun() const;

  const TRichDocument& document_;
  size_t index_;
};

class TRichDocument {
 public:
  TRichDocument() = default;
  // Runs are joined and empty ones dropped as the model's rules ask.
  explicit TRichDocument(const std::vector<TParagraph>& paragraphs);

  size_t ParagraphCount() const { return paragraphs_.size(); }
  TParagraphView Paragraph(size_t index) const { return {*this, index}; }
  std::vector<TParagraph> ParagraphValues() const;
  // The formats that runs and paragraph marks refer to, each distinct one once.
  const std::vector<TCharFormat>& Formats() const { return formats_; }
  size_t TextSize() const { return text_.size(); }  // units in all the runs

  // The same paragraphs, texts and formats, however the tables are laid out.
  bool operator==(const TRichDocument& other) const;

 private:
  friend class TParagraphView;
  friend class TRichDocumentBuilder;

  struct TParagraphRecord {
    uint32_t FirstRun;  // its runs go on to the next paragraph's first one
    uint32_t MarkFormat;
    TAlignment Alignment;
    bool Bullet;
  };
  struct TRunRecord {
    uint32_t Start;  // in text_; the run goes on to the next run's start
    uint32_t Format;
  };

  size_t RunEnd(size_t run) const;

  std::u16string text_;
  std::vector<TParagraphRecord> paragraphs_;
  std::vector<TRunRecord> runs_;
  std::vector<TCharFormat> formats_;
};

}  // namespace solvane
