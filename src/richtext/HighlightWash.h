#pragma once
// The wash a highlighted verse is shown on: its colour mixed into the page's
// background, as strong as it can be while the page's text keeps the
// contrast of body text on it. The same six colours thus read on a light
// page and on a dark one.

#include "library/study/StudyTypes.h"
#include "richtext/RichDocument.h"

namespace solvane {

// The full colour each highlight is a wash of; black for None.
TRgb HighlightHue(THighlightColour colour);

// The wash of `colour` on a page of `base` with its text in `text`; `base`
// itself for None.
TRgb HighlightWash(THighlightColour colour, TRgb base, TRgb text);

}  // namespace solvane
