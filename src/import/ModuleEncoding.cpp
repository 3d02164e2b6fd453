#include "import/ModuleEncoding.h"

#include <latin1utf8.h>
#include <scsuutf8.h>
#include <swmodule.h>
#include <utf16utf8.h>

namespace solvane::import {

namespace {

std::unique_ptr<sword::SWFilter> ConversionFrom(char encoding) {
  switch (encoding) {
    case sword::ENC_LATIN1:
      return std::make_unique<sword::Latin1UTF8>();
    case sword::ENC_UTF16:
      return std::make_unique<sword::UTF16UTF8>();
    case sword::ENC_SCSU:
      return std::make_unique<sword::SCSUUTF8>();
    default:
      return nullptr;
  }
}

}  // namespace

TModuleEncoding::TModuleEncoding(const sword::SWModule& module)
    : module_(module), conversion_(ConversionFrom(module.getEncoding())) {}

std::string_view TModuleEncoding::ToUtf8(const sword::SWBuf& text) {
  if (!conversion_) return {text.c_str(), text.size()};
  converted_ = text;
  return Converted();
}

std::string_view TModuleEncoding::ToUtf8(const char* text) {
  if (!text) text = "";
  if (!conversion_) return text;
  converted_ = text;
  return Converted();
}

std::string_view TModuleEncoding::Converted() {
  // SWORD's conversions leave the text alone when they are given no key:
  // that is how they tell a call from the cipher layer.
  conversion_->processText(converted_, module_.getKey(), &module_);
  return {converted_.c_str(), converted_.size()};
}

}  // namespace solvane::import
