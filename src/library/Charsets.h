#pragma once
// Font character sets and the code pages they stand for.

#include <array>
#include <cstdint>
#include <string_view>

namespace solvane {

// True where the window interface takes wide text; fixed for the process.
// Always true on the platforms this program is built for; the 8-bit routes
// stay for modules whose settings come from older systems.
extern bool UnicodePlatform;

constexpr uint32_t kUtf8CodePage = 65001;

// The code page the system uses for 8-bit text: UTF-8 here.
constexpr uint32_t SystemAnsiCodePage() { return kUtf8CodePage; }

uint32_t CharsetToCodePage(uint8_t charset);

struct TEncodingRow {
  std::string_view Name;
  uint8_t Charset;
};

// The character sets offered to the user, in menu order.
extern const std::array<TEncodingRow, 15> EncodingTable;

}  // namespace solvane
