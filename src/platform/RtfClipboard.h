#pragma once
// RTF as the clipboard's only form, for programs that take rich text.

#include <string_view>

namespace solvane {

// The bytes of one RTF document, with no terminating zero, replace what the
// clipboard held. No plain-text form goes with them.
void PutRtfOnClipboard(std::string_view document);

}  // namespace solvane
