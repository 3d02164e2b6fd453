/*
 * Converts module fields and assembled wide lines for RTF or controls, directly on a Unicode
 * platform and otherwise through 8-bit code pages; the value-returning forms wrap those that fill
 * a caller's string.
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
    // A malformed field leaves `out` at its old length.
    AppendUtf8EscapedForRtf(out, field);
  } else {
    out += EncodeToCodePage(DecodeUtf8(field), ModuleCodePage());
  }
}

std::u16string ModuleTextToWide(std::string_view field) {
  std::u16string wide;
  ModuleTextToWide(field, wide);
  return wide;
}

void ModuleTextToWide(std::string_view field, std::u16string& wide) {
  DecodeUtf8(field, wide);
  // Encoded in the module's code page but read back in the system's, so characters may change
  // where the two differ.
  if (!UnicodePlatform) wide = SystemToWide(EncodeToCodePage(wide, ModuleCodePage()));
}

std::string WideForRtf(std::u16string_view line) {
  std::string rtf;
  AppendWideForRtf(rtf, line);
  return rtf;
}

void AppendWideForRtf(std::string& out, std::u16string_view line) {
  if (UnicodePlatform) {
    AppendEscapedForRtf(out, line);
  } else {
    out += WideToSystem(line);
  }
}

}  // namespace solvane
