#pragma once
// Shows a finished page document in a page's control.

#include "library/MemoryStream.h"
#include "platform/RichEditBase.h"

namespace solvane {

// The control's text limit is raised to the document's size first: a page
// never shows more characters than its RTF has bytes, so it always fits.
void LoadRtfIntoView(const TMemoryStream& stream, TRichEditBase& view);

}  // namespace solvane
