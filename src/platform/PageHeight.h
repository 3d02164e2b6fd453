#pragma once
// The most height a document can take on the narrowest page, from the
// advances of its characters in the fonts they are shown in: close enough
// to the height Qt lays out to tell whether a document of many megabytes
// fits a page, in a tenth of the time the layout takes.

#include <QFont>

#include "richtext/RichDocument.h"

namespace solvane {

// Text without a face or size of its own is measured in `defaultFont`;
// `spaceAfter` is the space shown after each paragraph, as a share of the
// size of its paragraph mark (richtext/PageCapacity.h).
double MostPageHeight(const TRichDocument& document, const QFont& defaultFont,
                      double spaceAfter = 0);

}  // namespace solvane
