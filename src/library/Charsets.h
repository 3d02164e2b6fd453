#pragma once
// Font character sets and the code pages they stand for.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace solvane {

// True where the window interface takes wide text; fixed for the process.
// Always true on the platforms this program is built for; the 8-bit routes
// stay for modules whose settings come from older systems.
extern bool UnicodePlatform;

constexpr uint32_t kUtf8CodePage = 65001;

constexpr uint8_t kDefaultCharset = 1;

// The code page the system uses for 8-bit text: UTF-8 here. A test sets
// another to run the program as on an older system; fixed for the process
// otherwise.
extern uint32_t SystemCodePage;
inline uint32_t SystemAnsiCodePage() { return SystemCodePage; }

// The code page of a character set that has one of its own.
std::optional<uint32_t> OwnCodePage(uint8_t charset);
// Every other set (default, symbol, OEM...) stands for the system's.
uint32_t CharsetToCodePage(uint8_t charset);

struct TEncodingRow {
  std::string_view Name;
  uint8_t Charset;
};

// The character sets offered to the user, in menu order.
extern const std::array<TEncodingRow, 15> EncodingTable;

}  // namespace solvane
