#pragma once
// Between the rich text model and Qt's text documents, and the document
// helpers of the rich text control.

#include <QColor>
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

// The page a document is shown on: its colours are shown in shades that
// read on its background, black (the pages' text colour) in its text
// colour. The document keeps the colours as written, and they are what is
// saved, copied and printed.
struct TShownColours {
  QColor Base;
  QColor Text;
};

// How `written` is shown on `page`.
QColor ShownColour(const QColor& written, const TShownColours& page);

// Gives a format the colour `written`, shown as it reads on `page`.
void SetWrittenColour(QTextCharFormat& format, const QColor& written, const TShownColours& page);

// The colour a format's text was written in, whatever it is shown in; an
// invalid colour for text without a colour of its own.
QColor WrittenColour(const QTextCharFormat& format);

// A model format in Qt's terms, with its colour shown as it reads on
// `page` (as written when there is no page) and its size times `scale` (a
// zoomed page).
QTextCharFormat CharFormatToQt(const TCharFormat& format, const TShownColours* page = nullptr,
                               double scale = 1);

// A Qt format in the model's terms, with the colour as written and the size
// divided by `scale`, the zoom it was shown at; what it leaves open comes
// from `fallback`.
TCharFormat CharFormatFromQt(const QTextCharFormat& format, const QFont& fallback,
                             double scale = 1);

// Whether a paragraph holds a stretch far longer than any word that cannot
// be broken, which would take Qt minutes to wrap: it is set unwrapped.
bool IsSetUnwrapped(const TParagraphView& paragraph);

// The pixels shown after a paragraph at `scale` that leaves `share` of the
// size of its paragraph mark below it (richtext/PageCapacity.h).
double SpaceAfterParagraph(const TParagraphView& paragraph, double scale, double share);

// The model's paragraphs written at `cursor`, the first into the paragraph
// the cursor stands in (its formats replaced), in the terms of
// BuildQtDocument; the cursor ends after the last.
void InsertQtText(QTextCursor& cursor, const TRichDocument& model, const TShownColours* page,
                  double scale, double spaceAfter);

// A fresh document holding the model, built in one edit block, with its
// colours shown as they read on `page` (as written when there is none), its
// sizes times `scale` and `spaceAfter` (SpaceAfterParagraph) below each
// paragraph. The space is a look of the page shown: a document built from
// this one's model has none.
QTextDocument* BuildQtDocument(const TRichDocument& model, QObject* parent,
                               const TShownColours* page = nullptr, double scale = 1,
                               double spaceAfter = 0);

// Shows the colours of a document as they read on `page`, or as written
// when there is none; the content, and what is saved of it, stays.
void ShowColoursOn(QTextDocument& document, const TShownColours* page);

// The model of a document; text without a face or size of its own takes
// those of the document's default font, so a saved file stands alone. The
// sizes are divided by `scale`, the zoom the document is shown at.
TRichDocument ModelFromQtDocument(const QTextDocument& document, double scale = 1);

// Cuts the document after `length` characters.
void TruncateDocument(QTextDocument& document, int length);

// Takes the paragraphs of the selection out of their lists.
void RemoveFromLists(QTextCursor& cursor);

}  // namespace solvane
