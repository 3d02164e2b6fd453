#pragma once
// SWORD modules keep their text (and their configuration values) in
// UTF-8, Latin-1, UTF-16 or SCSU; ours is UTF-8.

#include <swbuf.h>
#include <swfilter.h>

#include <memory>
#include <string_view>

namespace sword {
class SWModule;
}

namespace solvane::import {

class TModuleEncoding {
 public:
  explicit TModuleEncoding(const sword::SWModule& module);

  // The text in UTF-8; the view stays valid until the next call.
  std::string_view ToUtf8(const sword::SWBuf& text);
  std::string_view ToUtf8(const char* text);  // null reads as empty

 private:
  std::string_view Converted();

  const sword::SWModule& module_;
  std::unique_ptr<sword::SWFilter> conversion_;  // none for UTF-8
  sword::SWBuf converted_;
};

}  // namespace solvane::import
