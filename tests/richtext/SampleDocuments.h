#pragma once
// A document that uses every format attribute, shared by the tests that
// send documents through our writer and through LibreOffice.

#include "RichTextTesting.h"
#include "richtext/RichDocument.h"

namespace solvane::test {

inline TCharFormat FaceFormat(std::string face, int32_t halfPoints = 24) {
  return {.Face = std::move(face), .HalfPoints = halfPoints};
}

// Every attribute alone and in company, every alignment, bullets, an empty
// paragraph with a format of its own, and text that needs escaping: the
// RTF specials, tabs, line breaks, Cyrillic, Greek, Chinese and a character
// outside the Basic Multilingual Plane.
inline TRichDocument EveryAttribute() {
  const TRgb navy{0, 0, 128};
  TCharFormat serif = FaceFormat("Liberation Serif");
  TCharFormat navyBold{.Face = "Liberation Serif", .Colour = navy, .Style = {.Bold = true}};
  TCharFormat all{.Face = "DejaVu Sans Mono", .HalfPoints = 21, .Colour = TRgb{0, 0, 0},
                  .Style = {.Bold = true, .Italic = true, .Underline = true, .Strikeout = true}};
  TCharFormat italic{.Face = "Liberation Serif", .Style = {.Italic = true}};
  TCharFormat underline{.Face = "Liberation Serif", .Style = {.Underline = true}};
  TCharFormat strike{.Face = "Liberation Serif", .Style = {.Strikeout = true}};
  TCharFormat large{.Face = "Liberation Sans", .HalfPoints = 72, .Colour = TRgb{255, 255, 255}};
  TCharFormat small{.Face = "Liberation Sans", .HalfPoints = 12, .Colour = TRgb{0, 128, 0}};
  TCharFormat red{.Face = "DejaVu Serif", .HalfPoints = 40, .Colour = TRgb{255, 0, 0}};
  std::vector<TParagraph> paragraphs{
      Paragraph({{u"Genesis 1:1", navyBold}, {u" In the beginning", serif}, {u" italic", italic},
                 {u" underline", underline}, {u" struck", strike}},
                serif),
      Paragraph({{u"all at once", all}, {u" white and large", large}, {u" small green", small}},
                all),
      Paragraph({}, navyBold),
      Paragraph({{u"\\ { } tab\there\u2028line two", red}, {u" and more", serif}}, serif),
      Paragraph({{u"\u0412\u043D\u0430\u0447\u0430\u043B\u0435 \u1F10\u03BD \u4E2D\u6587 "
                  u"\U0001F600 no\u00A0break",
                  serif}},
                serif),
      Paragraph({{u"last", serif}}, serif),
  };
  const TAlignment alignments[] = {TAlignment::Left, TAlignment::Centre, TAlignment::Right,
                                   TAlignment::Justified};
  for (size_t i = 0; i < paragraphs.size(); ++i) {
    paragraphs[i].Alignment = alignments[i % 4];
    paragraphs[i].Bullet = i % 3 == 1;
  }
  return TRichDocument(paragraphs);
}

}  // namespace solvane::test
