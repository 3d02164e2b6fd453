/*
 * Maps font character sets to Windows code pages. A set without a page of its own takes
 * SystemCodePage as it stands at the time of the call, so that variable has to be set before text
 * is converted.
 */
#include "library/Charsets.h"

namespace solvane {

bool UnicodePlatform = true;
uint32_t SystemCodePage = kUtf8CodePage;

std::optional<uint32_t> OwnCodePage(uint8_t charset) {
  switch (charset) {
    case 0:
      return 1252;
    case 128:
      return 932;
    case 129:
      return 949;
    case 130:
      return 1361;
    case 134:
      return 936;
    case 136:
      return 950;
    case 161:
      return 1253;
    case 162:
      return 1254;
    case 163:
      return 1258;
    case 177:
      return 1255;
    case 178:
      return 1256;
    case 186:
      return 1257;
    case 204:
      return 1251;
    case 222:
      return 874;
    case 238:
      return 1250;
    default:
      // Empty rather than a fallback page, so that callers can tell a set with its own page from
      // one without.
      return std::nullopt;
  }
}

uint32_t CharsetToCodePage(uint8_t charset) {
  return OwnCodePage(charset).value_or(SystemCodePage);
}

// "Default" has no case in OwnCodePage and so follows the system's page.
const std::array<TEncodingRow, 15> EncodingTable{{
    {"Arabic", 178},
    {"Baltic", 186},
    {"Central European", 238},
    {"Chinese Simplified", 134},
    {"Chinese Traditional", 136},
    {"Cyrillic", 204},
    {"Default", 1},
    {"Greek", 161},
    {"Hebrew", 177},
    {"Japanese", 128},
    {"Korean (Johab)", 130},
    {"Korean (Wansung)", 129},
    {"Thai", 222},
    {"Turkish", 162},
    {"Western European", 0},
}};

}  // namespace solvane
