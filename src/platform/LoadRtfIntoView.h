#pragma once
// Shows a finished page document in a page's control.

#include <QString>

#include "library/MemoryStream.h"
#include "platform/RichEditBase.h"

namespace solvane {

// The control's text limit is raised to the document's size first: a page
// never shows more characters than its RTF has bytes, so it always fits.
// A page too large to show leaves the control empty and raises
// ETooLargeToShow, whose text names `what` the page shows and says why.
void LoadRtfIntoView(const TMemoryStream& stream, TRichEditBase& view, const QString& what);

}  // namespace solvane
