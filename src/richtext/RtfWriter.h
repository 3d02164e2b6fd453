#pragma once
// Writes the document model as RTF that word processors read back with the
// same text and formats.
//
// The output is 7-bit: every character above 127 is a \uN? escape (N signed
// 16-bit), in a \ansicpg1252 document. The font table holds the faces the
// document uses, with \fcharset0 since no text depends on it, and the colour
// table the colours in order of first use, after the automatic colour 0.
// Every paragraph starts with \pard and ends with \par; a bulleted one
// carries both the old-style numbering that minimal word processors read
// and the text of its bullet for those that read neither.

#include <string>

#include "richtext/RichDocument.h"

namespace solvane {

std::string WriteRtf(const TRichDocument& document);

}  // namespace solvane
