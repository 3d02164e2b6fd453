/*
 * Writes a document as nested text, each PrintTo calling the one for the next smaller part, from
 * document to paragraph to run to format. Googletest finds these overloads through the namespace
 * of the types, so they must stay in solvane.
 */
#pragma once
// How the tests show documents when a comparison fails: one line per run,
// with its format, so that the difference can be read.

#include <ostream>
#include <string>

#include "library/Utf8.h"
#include "richtext/RichDocument.h"

namespace solvane {

inline void PrintTo(const TCharFormat& format, std::ostream* out) {
  *out << "{" << format.Face << " " << format.HalfPoints << "hp";
  // A format without a colour prints none, which tells it apart from explicit black, "rgb(0,0,0)".
  // The int casts make the channels print as numbers.
  if (format.Colour) {
    *out << " rgb(" << int(format.Colour->Red) << "," << int(format.Colour->Green) << ","
         << int(format.Colour->Blue) << ")";
  }
  if (format.Style.Bold) *out << " bold";
  if (format.Style.Italic) *out << " italic";
  if (format.Style.Underline) *out << " underline";
  if (format.Style.Strikeout) *out << " strikeout";
  *out << "}";
}

inline void PrintTo(const TRun& run, std::ostream* out) {
  *out << "\"" << EncodeUtf8(run.Text) << "\" ";
  PrintTo(run.Format, out);
}

inline void PrintTo(const TParagraph& paragraph, std::ostream* out) {
  // Indexed by the enumerator's value, so the names must keep TAlignment's order, and a new
  // alignment needs an entry here.
  static const char* const kAlignments[] = {"left", "right", "centre", "justified"};
  *out << "paragraph " << kAlignments[static_cast<int>(paragraph.Alignment)]
       << (paragraph.Bullet ? " bullet" : "") << " mark ";
  PrintTo(paragraph.MarkFormat, out);
  for (const TRun& run : paragraph.Runs) {
    *out << "\n    ";
    PrintTo(run, out);
  }
}

inline void PrintTo(const TRichDocument& document, std::ostream* out) {
  for (const TParagraph& paragraph : document.ParagraphValues()) {
    *out << "\n  ";
    PrintTo(paragraph, out);
  }
}

}  // namespace solvane
