#pragma once
// The font and colour tables of an RTF document, and the facts of its header
// that the body's text is read with.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "richtext/RichDocument.h"

namespace solvane {

struct TRtfFont {
  TFace Face;
  uint32_t CodePage = 0;  // of its 8-bit text; 0: the document's
};

class TRtfFontTable {
 public:
  // An entry is defined by \fN, \fcharsetN or \cpgN and the name, which ends
  // at ";" or at the end of the entry's group. Its 8-bit text is in the
  // document's code page unless the entry names another.
  void Begin(int32_t number, uint32_t documentCodePage);
  void SetCharset(int32_t charset);
  void SetCodePage(int32_t codePage);
  void AppendName(std::string_view bytes);
  void AppendName(char16_t unit);
  void End();

  const TRtfFont* Find(int32_t number) const;

 private:
  void DecodeNameBytes();

  std::unordered_map<int32_t, TRtfFont> fonts_;
  bool open_ = false;
  int32_t number_ = 0;
  uint32_t codePage_ = 0;
  uint32_t documentCodePage_ = 0;
  std::string nameBytes_;
  std::u16string name_;
};

class TRtfColourTable {
 public:
  enum class TComponent : uint8_t { Red, Green, Blue };
  void SetComponent(TComponent component, int32_t value);
  // ";" ends an entry; an entry without components is the automatic colour.
  void End();
  // The end of the table's group ends an entry left without ";".
  void Close();

  std::optional<TRgb> At(int32_t index) const;

 private:
  std::vector<std::optional<TRgb>> colours_;
  std::optional<TRgb> entry_;
};

struct TRtfHeader {
  uint32_t CodePage = 1252;  // \ansicpgN
  int32_t DefaultFont = 0;   // \deffN
  TRtfFontTable Fonts;
  TRtfColourTable Colours;

  // The font of text set in font number: that font, else the default one.
  const TRtfFont* FontOf(int32_t number) const;
  uint32_t CodePageOf(int32_t font) const;
};

}  // namespace solvane
