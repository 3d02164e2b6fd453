#pragma once
// Conversions between wide text and the 8-bit text of Windows code pages.

#include <cstdint>
#include <string>
#include <string_view>

namespace solvane {

// Wide text in the given code page. A character the code page cannot hold
// becomes "?", as does every character of a code page this system lacks.
std::string EncodeToCodePage(std::u16string_view text, uint32_t codePage);

// 8-bit text of the given code page as wide text. A byte that starts no
// character of the code page becomes U+FFFD, as does every byte above 127 of
// a code page this system lacks.
std::u16string DecodeFromCodePage(std::string_view bytes, uint32_t codePage);

// The same for a character set named as the system's converter names it
// ("ISO8859-1", "KOI8-R"), as files that are not ours name theirs.
std::u16string DecodeFromCharset(std::string_view bytes, const std::string& charset);

// The two conversions with the system's ANSI code page.
std::string WideToSystem(std::u16string_view text);
std::u16string SystemToWide(std::string_view text);

}  // namespace solvane
