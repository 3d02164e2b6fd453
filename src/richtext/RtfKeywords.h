#pragma once
// The RTF control words the reader acts on, and what each one does.

#include <cstdint>
#include <string_view>

namespace solvane {

enum class TRtfKeyword : uint8_t {
  // Destinations: a group whose content is not document text.
  SkipDestination,  // passed over whole
  FontTable,
  ColourTable,
  Numbering,  // \pn: old-style list numbering of the current paragraph
  Ignorable,  // \*: skip the group unless its destination is known
  // Document and tables.
  CharacterSet,   // \ansi, \mac, \pc, \pca; Value is the code page
  AnsiCodePage,   // \ansicpgN
  DefaultFont,    // \deffN
  Font,           // \fN: the font of the text, or the entry being defined
  FontCharset,    // \fcharsetN
  FontCodePage,   // \cpgN
  Red,
  Green,
  Blue,
  // Character format.
  Plain,
  Bold,
  Italic,
  Underline,
  UnderlineNone,
  Strikeout,
  FontSize,
  Colour,
  UnicodeSkip,  // \ucN
  Unicode,      // \uN
  // Paragraph format.
  Pard,
  Alignment,    // Value is a TAlignment
  BulletLevel,  // \pnlvl...; Value 1 for a numbered level, 0 for none
  ListOverride, // \lsN: the paragraph belongs to list N
  // Text.
  Par,
  Cell,
  Row,
  Character,  // Value is the UTF-16 unit
  Literal,    // \\, \{, \}: the symbol itself
};

struct TRtfKeywordEntry {
  std::string_view Name;
  TRtfKeyword Keyword;
  uint16_t Value = 0;
};

// The entry of a control word, or nullptr for a word the reader ignores.
const TRtfKeywordEntry* FindRtfKeyword(std::string_view name);

}  // namespace solvane
