/*
 * Converts between UTF-16 and 8-bit text through iconv. Encoding passes one character at a time,
 * so one that the target lacks costs a single "?" and the rest goes on; decoding runs over the
 * whole text and steps past bad bytes. Both name UTF-16LE outright and handle its bytes by hand,
 * which keeps the result independent of the machine's byte order. When the system's page is UTF-8,
 * the last two functions do without iconv.
 */
#include "library/CodePage.h"

#include <iconv.h>

#include <cerrno>
#include <string>

#include "library/Charsets.h"
#include "library/Utf8.h"

namespace solvane {

namespace {

std::string IconvName(uint32_t codePage) {
  switch (codePage) {
    case kUtf8CodePage:
      return "UTF-8";
    case 1361:
      return "JOHAB";
    // iconv knows the Mac code pages by their names only.
    case 10000:
      return "MACINTOSH";
    case 10017:
      return "MACUKRAINIAN";
    case 10029:
      return "MAC-CENTRALEUROPE";
    case 10079:
      return "MAC-IS";
    default:
      return "CP" + std::to_string(codePage);
  }
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Code units of the character that starts at text[i].
size_t CharacterUnits(std::u16string_view text, size_t i) {
  // A surrogate without its partner counts as one unit, so a caller's loop still advances.
  return IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]) ? 2 : 1;
}

class TIconv {
 public:
  TIconv(const std::string& target, const std::string& source)
      : handle_(iconv_open(target.c_str(), source.c_str())) {}
  ~TIconv() {
    if (ok()) iconv_close(handle_);
  }
  // A copy would close the same handle a second time.
  TIconv(const TIconv&) = delete;
  TIconv& operator=(const TIconv&) = delete;
  bool ok() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

  // Appends one character (one or two code units); false when the code
  // page has no such character.
  bool Append(std::u16string_view units, std::string& out) {
    // Room for two code units, the most that CharacterUnits gives.
    char in[4];
    for (size_t i = 0; i < units.size(); ++i) {
      in[2 * i] = static_cast<char>(units[i] & 0xFF);
      in[2 * i + 1] = static_cast<char>(units[i] >> 8);
    }
    char buffer[16];
    char* inPtr = in;
    size_t inLeft = units.size() * 2;
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    // Puts the converter back to its initial state, so that a character that failed before cannot
    // affect this one.
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(handle_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) return false;
    iconv(handle_, nullptr, nullptr, &outPtr, &outLeft);  // flush any shift state
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    return true;
  }

  // Decodes bytes into UTF-16 units; a byte that starts no character is
  // replaced and passed over.
  void Decode(std::string_view bytes, std::u16string& out) {
    // iconv asks for a non-const pointer but does not write to the input.
    char* inPtr = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char buffer[4096];
    while (inLeft > 0) {
      char* outPtr = buffer;
      size_t outLeft = sizeof buffer;
      bool failed = iconv(handle_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1);
      // The low byte comes first: bytes 0x41 and 0x04 make U+0441.
      for (char* p = buffer; p + 1 < outPtr; p += 2) {
        out.push_back(static_cast<char16_t>(static_cast<unsigned char>(p[0]) |
                                            static_cast<unsigned char>(p[1]) << 8));
      }
      // A full buffer (E2BIG) is no error: iconv has moved inPtr on, and the next round continues
      // with an empty buffer. Any other failure uses up one byte, so the loop ends even when the
      // text stops in the middle of a character.
      if (failed && errno != E2BIG) {
        out.push_back(kReplacementCharacter);
        ++inPtr;
        --inLeft;
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
      }
    }
  }

 private:
  iconv_t handle_;
};

}  // namespace

std::string EncodeToCodePage(std::u16string_view text, uint32_t codePage) {
  std::string out;
  TIconv converter(IconvName(codePage), "UTF-16LE");
  for (size_t i = 0; i < text.size();) {
    size_t units = CharacterUnits(text, i);
    // ok() is asked first because Append needs an open handle. A surrogate pair that fails gives
    // one "?", not two.
    if (!converter.ok() || !converter.Append(text.substr(i, units), out)) out += '?';
    i += units;
  }
  return out;
}

std::u16string DecodeFromCodePage(std::string_view bytes, uint32_t codePage) {
  return DecodeFromCharset(bytes, IconvName(codePage));
}

std::u16string DecodeFromCharset(std::string_view bytes, const std::string& charset) {
  std::u16string out;
  out.reserve(bytes.size());
  TIconv converter("UTF-16LE", charset);
  if (converter.ok()) {
    converter.Decode(bytes, out);
  } else {
    for (char byte : bytes) {
      // char may be signed, so the byte is compared as unsigned; otherwise those above 127 would
      // be negative and pass as ASCII.
      out.push_back(static_cast<unsigned char>(byte) < 128 ? static_cast<char16_t>(byte)
                                                           : kReplacementCharacter);
    }
  }
  return out;
}

std::string WideToSystem(std::u16string_view text) {
  if (SystemCodePage == kUtf8CodePage) return EncodeUtf8(text);
  return EncodeToCodePage(text, SystemCodePage);
}

std::u16string SystemToWide(std::string_view text) {
  if (SystemCodePage == kUtf8CodePage) return DecodeUtf8Lenient(text);
  return DecodeFromCodePage(text, SystemCodePage);
}

}  // namespace solvane
