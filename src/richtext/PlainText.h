#pragma once
// Plain text into and out of the document model.

#include <string>
#include <string_view>

#include "richtext/RichDocument.h"

namespace solvane {

// Data that is not RTF, read as the system's 8-bit text (UTF-8 here, a
// leading byte-order mark dropped): each line, ended by CR LF, LF or CR,
// becomes a paragraph in the default format. A line end at the very end
// starts no further paragraph. Bytes past kMaxDocumentBytes are not read.
TRichDocument ReadPlainText(std::string_view bytes);

// The document's text with an LF after each paragraph.
std::u16string DocumentText(const TRichDocument& document);

}  // namespace solvane
