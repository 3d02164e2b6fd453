#pragma once
// Splits RTF bytes into groups, control words, text and binary data. Knows
// nothing of what the words mean, except \bin, whose data must not be read
// as RTF.

#include <array>
#include <cstdint>
#include <string_view>

namespace solvane {

enum class TRtfTokenKind : uint8_t {
  End,
  GroupOpen,
  GroupClose,
  ControlWord,  // a word, or a control symbol as a one-character word ("~", "*")
  HexByte,      // \'hh, the byte in Parameter
  Text,         // bytes with no special meaning; never holds CR, LF or another
                // control byte below 32 except tab
  Binary,       // the data of \binN
};

struct TRtfToken {
  TRtfTokenKind Kind = TRtfTokenKind::End;
  std::string_view Text;  // the word's name, the text, or the binary data
  int32_t Parameter = 0;  // clamped to 32 bits
  bool HasParameter = false;
};

class TRtfScanner {
 public:
  explicit TRtfScanner(std::string_view input) : input_(input) {}

  TRtfToken Next();

  // Passes over the rest of the current group, its closing brace included
  // (or to the end of the input), without making tokens of it.
  void SkipGroup();

 private:
  TRtfToken ReadControl();
  TRtfToken ReadWord();
  TRtfToken ReadHexByte();
  void ReadParameter(TRtfToken& token);
  TRtfToken BinaryData(int32_t length);
  // The first position from pos on whose byte is one of the stops (which
  // must include every control byte and RTF special).
  size_t SpanEnd(const std::array<bool, 256>& stops, size_t pos) const;

  std::string_view input_;
  size_t pos_ = 0;
};

}  // namespace solvane
