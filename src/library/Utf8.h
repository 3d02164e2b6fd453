#pragma once
// UTF-8 to UTF-16 as module text is decoded, UTF-16 to UTF-8 for output,
// and wide text escaped for RTF.

#include <string>
#include <string_view>

namespace solvane {

// What text that cannot be decoded becomes.
constexpr char16_t kReplacementCharacter = 0xFFFD;

// Module text to wide text. Any malformed sequence makes the whole result
// empty: a verse is shown whole or not at all. Only shortest forms are
// UTF-8 (an overlong one is malformed), and no surrogate is encoded in it;
// four-byte sequences become surrogate pairs.
std::u16string DecodeUtf8(std::string_view text);
// The same into `wide`, which keeps its storage from one verse to the next.
void DecodeUtf8(std::string_view text, std::u16string& wide);

// Whether DecodeUtf8 takes the text, found without decoding it.
bool IsUtf8(std::string_view text);

// The system's conversion of 8-bit text: a byte that starts no valid
// sequence (by the rules of DecodeUtf8) becomes U+FFFD and decoding goes on
// after it.
std::u16string DecodeUtf8Lenient(std::string_view text);

// Wide text to UTF-8; a lone surrogate becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view text);

// Appends the UTF-8 bytes of one code point (at most U+10FFFF).
void AppendUtf8(std::string& out, char32_t code);

// Code units below 128 unchanged, every other one as \uN? with N signed
// 16-bit, so the result is 7-bit text.
std::string EscapeForRtf(std::u16string_view text);
void AppendEscapedForRtf(std::string& out, std::u16string_view text);

// EscapeForRtf(DecodeUtf8(text)) appended to `out`, in one pass over the
// bytes: what every verse of a page goes through.
void AppendUtf8EscapedForRtf(std::string& out, std::string_view text);

}  // namespace solvane
