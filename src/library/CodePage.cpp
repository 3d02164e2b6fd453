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
    case kUtf8CodePage: return "UTF-8";
    case 1361: return "JOHAB";
    default: return "CP" + std::to_string(codePage);
  }
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Code units of the character that starts at text[i].
size_t CharacterUnits(std::u16string_view text, size_t i) {
  return IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]) ? 2 : 1;
}

class TIconv {
 public:
  explicit TIconv(const std::string& target)
      : handle_(iconv_open(target.c_str(), "UTF-16LE")) {}
  ~TIconv() {
    if (ok()) iconv_close(handle_);
  }
  TIconv(const TIconv&) = delete;
  TIconv& operator=(const TIconv&) = delete;
  bool ok() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

  // Appends one character (one or two code units); false when the code
  // page has no such character.
  bool Append(std::u16string_view units, std::string& out) {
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
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(handle_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) return false;
    iconv(handle_, nullptr, nullptr, &outPtr, &outLeft);  // flush any shift state
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    return true;
  }

 private:
  iconv_t handle_;
};

}  // namespace

std::string EncodeToCodePage(std::u16string_view text, uint32_t codePage) {
  std::string out;
  TIconv converter(IconvName(codePage));
  for (size_t i = 0; i < text.size();) {
    size_t units = CharacterUnits(text, i);
    if (!converter.ok() || !converter.Append(text.substr(i, units), out)) out += '?';
    i += units;
  }
  return out;
}

std::string WideToSystem(std::u16string_view text) { return EncodeUtf8(text); }

std::u16string SystemToWide(std::string_view text) { return DecodeUtf8Lenient(text); }

}  // namespace solvane
