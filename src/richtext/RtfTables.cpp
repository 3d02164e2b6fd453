#include "richtext/RtfTables.h"

#include <algorithm>

#include "library/Charsets.h"
#include "library/CodePage.h"
#include "library/Utf8.h"

namespace solvane {

namespace {

bool IsAscii(std::string_view bytes) {
  return std::ranges::all_of(bytes, [](char c) { return static_cast<unsigned char>(c) < 128; });
}

std::u16string_view TrimSpaces(std::u16string_view text) {
  while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  return text;
}

}  // namespace

void TRtfFontTable::Begin(int32_t number, uint32_t documentCodePage) {
  End();  // an entry left without ";"
  open_ = true;
  number_ = number;
  codePage_ = 0;
  documentCodePage_ = documentCodePage;
  nameBytes_.clear();
  name_.clear();
}

void TRtfFontTable::SetCharset(int32_t charset) {
  if (charset < 0 || charset > 255) return;
  // A font of the default charset holds the system's 8-bit text, as the
  // program writes it; the other sets with no code page of their own
  // (symbol, OEM) are read in the document's.
  if (charset == kDefaultCharset) codePage_ = SystemCodePage;
  else codePage_ = OwnCodePage(static_cast<uint8_t>(charset)).value_or(0);
}

void TRtfFontTable::SetCodePage(int32_t codePage) {
  if (codePage > 0) codePage_ = static_cast<uint32_t>(codePage);
}

void TRtfFontTable::AppendName(std::string_view bytes) {
  if (open_) nameBytes_.append(bytes);
}

void TRtfFontTable::AppendName(char16_t unit) {
  if (!open_) return;
  DecodeNameBytes();
  name_.push_back(unit);
}

// Our own documents write face names as the system's 8-bit text, which is
// UTF-8 here, whatever the font's charset says; well-formed UTF-8 is so
// unlikely in another code page that it is taken as UTF-8.
void TRtfFontTable::DecodeNameBytes() {
  if (nameBytes_.empty()) return;
  std::u16string decoded;
  if (!IsAscii(nameBytes_)) decoded = DecodeUtf8(nameBytes_);
  if (decoded.empty()) {
    decoded = DecodeFromCodePage(nameBytes_, codePage_ != 0 ? codePage_ : documentCodePage_);
  }
  name_ += decoded;
  nameBytes_.clear();
}

void TRtfFontTable::End() {
  if (!open_) return;
  DecodeNameBytes();
  std::erase_if(name_, [](char16_t unit) { return unit < u' '; });  // no control characters
  fonts_[number_] = TRtfFont{EncodeUtf8(TrimSpaces(name_)), codePage_};
  open_ = false;
}

const TRtfFont* TRtfFontTable::Find(int32_t number) const {
  auto found = fonts_.find(number);
  return found == fonts_.end() ? nullptr : &found->second;
}

void TRtfColourTable::SetComponent(TComponent component, int32_t value) {
  if (!entry_) entry_ = TRgb{};
  auto byte = static_cast<uint8_t>(std::clamp(value, 0, 255));
  switch (component) {
    case TComponent::Red:
      entry_->Red = byte;
      break;
    case TComponent::Green:
      entry_->Green = byte;
      break;
    case TComponent::Blue:
      entry_->Blue = byte;
      break;
  }
}

void TRtfColourTable::End() {
  colours_.push_back(entry_);
  entry_.reset();
}

void TRtfColourTable::Close() {
  if (entry_) End();
}

std::optional<TRgb> TRtfColourTable::At(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= colours_.size()) return std::nullopt;
  return colours_[static_cast<size_t>(index)];
}

const TRtfFont* TRtfHeader::FontOf(int32_t number) const {
  const TRtfFont* font = Fonts.Find(number);
  return font != nullptr ? font : Fonts.Find(DefaultFont);
}

uint32_t TRtfHeader::CodePageOf(int32_t number) const {
  const TRtfFont* font = FontOf(number);
  return font != nullptr && font->CodePage != 0 ? font->CodePage : CodePage;
}

}  // namespace solvane
