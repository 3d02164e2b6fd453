/*
 * Converts UTF-8 module fields for RTF and for wide text by one of two routes that UnicodePlatform
 * picks: straight from UTF-8, or through 8-bit text in the code page of the current module's
 * Charset.
 */
#include "library/TextRoutes.h"

#include "library/Charsets.h"
#include "library/CodePage.h"
#include "library/Shelf.h"
#include "library/Utf8.h"

namespace solvane {

namespace {

uint32_t ModuleCodePage() { return CharsetToCodePage(CurrentBibleRecord().Charset); }

}  // namespace

std::string ModuleTextForRtf(std::string_view field) {
  std::string text;
  AppendModuleTextForRtf(text, field);
  return text;
}

void AppendModuleTextForRtf(std::string& out, std::string_view field) {
  if (UnicodePlatform) {
    AppendUtf8EscapedForRtf(out, field);
  } else {
    out += EncodeToCodePage(DecodeUtf8(field), ModuleCodePage());
  }
}

std::u16string ModuleTextToWide(std::string_view field) {
  std::u16string wide = DecodeUtf8(field);
  if (UnicodePlatform) return wide;
  // Encoded with the module's code page but read back with the system's, so the wide text comes
  // from the same bytes the RTF route writes.
  return SystemToWide(EncodeToCodePage(wide, ModuleCodePage()));
}

std::string WideForRtf(std::u16string_view line) {
  if (UnicodePlatform) return EscapeForRtf(line);
  return WideToSystem(line);
}

}  // namespace solvane
