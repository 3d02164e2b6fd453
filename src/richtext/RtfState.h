#pragma once
// What an RTF group carries: the character and paragraph formats in effect
// and where its text goes. A group starts with a copy of its parent's state
// and the parent's comes back when it closes.

#include <cstdint>

#include "richtext/CharStyle.h"
#include "richtext/RichDocument.h"

namespace solvane {

// The character format as the control words set it, before the font and
// colour numbers are looked up in the tables.
struct TRtfCharState {
  int32_t Font = 0;
  int32_t HalfPoints = kDefaultHalfPoints;
  int32_t Colour = 0;
  TCharStyle Style{};
  bool operator==(const TRtfCharState&) const = default;
};

struct TRtfParaState {
  TAlignment Alignment = TAlignment::Left;
  bool Bullet = false;
};

enum class TRtfDestination : uint8_t { Text, FontTable, ColourTable, Numbering };

struct TRtfGroupState {
  TRtfCharState Char;
  TRtfParaState Para;
  int32_t UnicodeSkip = 1;  // \ucN: characters that stand in for each \uN
  TRtfDestination Destination = TRtfDestination::Text;
};

}  // namespace solvane
