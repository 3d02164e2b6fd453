#pragma once
// Bytes to a document as the rich text control takes them: RTF when they
// start as RTF, plain text otherwise.

#include <string_view>

#include "richtext/PlainText.h"
#include "richtext/RtfReader.h"

namespace solvane {

inline TRichDocument ReadRichText(std::string_view bytes) {
  return LooksLikeRtf(bytes) ? ReadRtf(bytes) : ReadPlainText(bytes);
}

}  // namespace solvane
