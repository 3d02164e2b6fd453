#pragma once
// Between the rich text model and Qt's text documents, and the document
// helpers of the rich text control.

#include <Qt>

#include "richtext/RichText.h"

class QFont;
class QObject;
class QTextCharFormat;
class QTextCursor;
class QTextDocument;

namespace solvane {

// Alignment in Qt's terms; Qt may add AlignAbsolute to what it reads back.
Qt::Alignment AlignmentToQt(TAlignment alignment);
TAlignment AlignmentFromQt(Qt::Alignment alignment);

// Sets the four style properties of a Qt format.
void SetCharStyle(QTextCharFormat& format, TCharStyle style);

// The four style properties of a Qt font, and the font with them set.
TCharStyle StyleOfFont(const QFont& font);
void SetFontStyle(QFont& font, TCharStyle style);

// A model format in Qt's terms, its size times `scale` (a zoomed page).
QTextCharFormat CharFormatToQt(const TCharFormat& format, double scale = 1);

// A Qt format in the model's terms; what it leaves open comes from `fallback`.
// Its size is divided by `scale`, the zoom it was shown at.
TCharFormat CharFormatFromQt(const QTextCharFormat& format, const QFont& fallback,
                             double scale = 1);

// Whether a paragraph holds a stretch far longer than any word that cannot
// be broken, which would take Qt minutes to wrap: it is set unwrapped.
bool IsSetUnwrapped(const TParagraphView& paragraph);

// A fresh document holding the model, built in one edit block, its sizes
// times `scale`.
QTextDocument* BuildQtDocument(const TRichDocument& model, QObject* parent, double scale = 1);

// The model of a document; text without a face or size of its own takes
// those of the document's default font, so a saved file stands alone. The
// sizes are divided by `scale`, the zoom the document is shown at.
TRichDocument ModelFromQtDocument(const QTextDocument& document, double scale = 1);

// Cuts the document after `length` characters.
void TruncateDocument(QTextDocument& document, int length);

// Takes the paragraphs of the selection out of their lists.
void RemoveFromLists(QTextCursor& cursor);

}  // namespace solvane
