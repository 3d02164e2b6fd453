/*
 * Converts between the rich text model and QTextDocument both ways, and alters such documents in
 * place. Going in, InsertQtText makes a Qt format for each entry of the model's format table, then
 * writes the paragraphs through a cursor, picking formats by index; coming out,
 * ModelFromQtDocument walks blocks and fragments into a builder. Both ways share one custom
 * property that holds the written colour while another is shown, so recolouring starts from the
 * original. Reading needs the scale the document was built with, or the sizes come back wrong.
 */
#include "platform/RichTextQt.h"

#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <cmath>
#include <vector>

#include "platform/QtText.h"
#include "richtext/Contrast.h"
#include "richtext/RichDocumentBuilder.h"

namespace solvane {

// All four are set outright, false ones too, so the format overrides what the default font or the
// text it is merged onto has; a flag left out would let that show through.
void SetCharStyle(QTextCharFormat& format, TCharStyle style) {
  format.setFontWeight(style.Bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(style.Italic);
  format.setFontUnderline(style.Underline);
  format.setFontStrikeOut(style.Strikeout);
}

TCharStyle StyleOfFont(const QFont& font) {
  return {.Bold = font.bold(),
          .Italic = font.italic(),
          .Underline = font.underline(),
          .Strikeout = font.strikeOut()};
}

void SetFontStyle(QFont& font, TCharStyle style) {
  font.setBold(style.Bold);
  font.setItalic(style.Italic);
  font.setUnderline(style.Underline);
  font.setStrikeOut(style.Strikeout);
}

namespace {

// Where a format keeps the colour its text was written in while it is
// shown in another.
constexpr int kWrittenColourProperty = QTextFormat::UserProperty + 1;

}  // namespace

QColor ShownColour(const QColor& written, const TShownColours& page) {
  // Exact match only: a near black such as 1, 0, 0 goes through ReadableShade like other colours.
  if (written == QColor(Qt::black)) return page.Text;
  return ToQColor(ReadableShade(ToRgb(written), ToRgb(page.Base), kBodyTextContrast));
}

void SetWrittenColour(QTextCharFormat& format, const QColor& written, const TShownColours& page) {
  QColor shown = ShownColour(written, page);
  format.setForeground(shown);
  // A format shown on an earlier page may still hold the property, and WrittenColour would take it
  // over the foreground.
  if (shown == written) format.clearProperty(kWrittenColourProperty);
  else format.setProperty(kWrittenColourProperty, written);
}

QColor WrittenColour(const QTextCharFormat& format) {
  if (format.hasProperty(kWrittenColourProperty))
    return format.colorProperty(kWrittenColourProperty);
  // A brush that was never set still reports black, so without this test uncoloured text would be
  // taken for text written in black.
  if (format.foreground().style() == Qt::NoBrush) return {};
  return format.foreground().color();
}

TCharFormat CharFormatFromQt(const QTextCharFormat& qt, const QFont& fallback, double scale) {
  QFont font = qt.font().resolve(fallback);
  TCharFormat format;
  format.Face = font.family().toStdString();
  // Text of 11 points shown at 1.5 has 16.5, and 16.5 * 2 / 1.5 gives back 22 half-points.
  // Rounding keeps a result such as 21.999 from losing one. The scale must not be 0.
  format.HalfPoints = static_cast<int32_t>(std::lround(font.pointSizeF() * 2 / scale));
  if (QColor colour = WrittenColour(qt); colour.isValid()) format.Colour = ToRgb(colour);
  format.Style = StyleOfFont(font);
  return format;
}

QTextCharFormat CharFormatToQt(const TCharFormat& format, const TShownColours* page, double scale) {
  QTextCharFormat qt;
  if (!format.Face.Empty()) qt.setFontFamilies({QString::fromStdString(format.Face.Name())});
  qt.setFontPointSize(format.HalfPoints * scale / 2.0);
  // Without a colour the foreground stays unset, which WrittenColour reports as invalid, so its
  // absence survives a round trip.
  if (format.Colour && page) SetWrittenColour(qt, ToQColor(*format.Colour), *page);
  else if (format.Colour) qt.setForeground(ToQColor(*format.Colour));
  SetCharStyle(qt, format.Style);
  return qt;
}

Qt::Alignment AlignmentToQt(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::Right:
      // Without AlignAbsolute Qt mirrors left and right in right-to-left paragraphs.
      return Qt::AlignRight | Qt::AlignAbsolute;
    case TAlignment::Centre:
      return Qt::AlignHCenter;
    case TAlignment::Justified:
      return Qt::AlignJustify;
    case TAlignment::Left:
      break;
  }
  return Qt::AlignLeft | Qt::AlignAbsolute;
}

TAlignment AlignmentFromQt(Qt::Alignment alignment) {
  if (alignment & Qt::AlignRight) return TAlignment::Right;
  if (alignment & Qt::AlignHCenter) return TAlignment::Centre;
  if (alignment & Qt::AlignJustify) return TAlignment::Justified;
  return TAlignment::Left;
}

// Qt wraps a paragraph in time that grows with the square of its longest
// stretch without a place to break a line: a word of 200,000 letters takes
// seconds. Far longer than any word, a stretch sets its paragraph unwrapped,
// which Qt lays out in one pass.
constexpr qsizetype kLongestWrappedStretch = 1000;

bool IsSetUnwrapped(const TParagraphView& paragraph) {
  std::u16string_view text = paragraph.Text();
  auto size = static_cast<qsizetype>(text.size());
  if (size <= kLongestWrappedStretch) return false;
  QString string = QString::fromRawData(reinterpret_cast<const QChar*>(text.data()), size);
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, string);
  qsizetype last = 0;
  // The end of the text is a boundary too, so the last stretch is measured before -1 ends the
  // loop. With 300 letters, a space and 1200 letters the boundaries are 301 and 1501, and 1200
  // exceeds the limit.
  for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
    if (at - last > kLongestWrappedStretch) return true;
    last = at;
  }
  return false;
}

// Sizes are in points; the pages show 96 pixels to the inch.
double SpaceAfterParagraph(const TParagraphView& paragraph, double scale, double share) {
  // 24 half-points are 12 points, or 16 pixels at scale 1; a share of 0.5 leaves 8.
  return paragraph.MarkFormat().HalfPoints / 2.0 * scale * 96 / 72 * share;
}

namespace {

constexpr char16_t kObjectReplacement = 0xFFFC;  // an image or other object

QTextBlockFormat BlockFormatOf(const TParagraphView& paragraph, double scale, double spaceAfter) {
  QTextBlockFormat block;
  block.setAlignment(AlignmentToQt(paragraph.Alignment()));
  if (IsSetUnwrapped(paragraph)) block.setNonBreakableLines(true);
  // A blank paragraph parts entries already; space below it too would double the gap.
  if (spaceAfter > 0 && !paragraph.Text().empty())
    block.setBottomMargin(SpaceAfterParagraph(paragraph, scale, spaceAfter));
  return block;
}

// Text of a fragment without object replacement characters, which stand
// for images the model does not keep.
std::u16string FragmentText(const QString& text) {
  std::u16string units(ToUtf16View(text));
  std::erase(units, kObjectReplacement);
  return units;
}

}  // namespace

void InsertQtText(QTextCursor& cursor, const TRichDocument& model, const TShownColours* page,
                  double scale, double spaceAfter) {
  // Each distinct format is made in Qt's terms once, not once for each run.
  std::vector<QTextCharFormat> formats;
  formats.reserve(model.Formats().size());
  for (const TCharFormat& format : model.Formats())
    formats.push_back(CharFormatToQt(format, page, scale));
  QTextList* list = nullptr;
  for (size_t i = 0; i < model.ParagraphCount(); ++i) {
    TParagraphView paragraph = model.Paragraph(i);
    QTextBlockFormat block = BlockFormatOf(paragraph, scale, spaceAfter);
    const QTextCharFormat& mark = formats[paragraph.MarkFormatIndex()];
    // A new QTextDocument already has one block; inserting another for the first paragraph would
    // leave a blank one in front.
    if (i == 0) {
      cursor.setBlockFormat(block);
      cursor.setBlockCharFormat(mark);
    } else {
      cursor.insertBlock(block, mark);
    }
    // Consecutive bullet paragraphs share one list. A plain paragraph ends it, so bullet, bullet,
    // plain, bullet makes two lists.
    if (!paragraph.Bullet()) list = nullptr;
    else if (list) list->add(cursor.block());
    else list = cursor.createList(QTextListFormat::ListDisc);
    for (size_t run = 0; run < paragraph.RunCount(); ++run) {
      TRunView piece = paragraph.Run(run);
      auto size = static_cast<qsizetype>(piece.Text.size());
      cursor.insertText(QString::fromUtf16(piece.Text.data(), size), formats[piece.FormatIndex]);
    }
  }
}

QTextDocument* BuildQtDocument(const TRichDocument& model, QObject* parent,
                               const TShownColours* page, double scale, double spaceAfter) {
  // Belongs to `parent`; with a null parent the caller must delete it.
  auto* document = new QTextDocument(parent);
  document->setUndoRedoEnabled(false);  // loading is not an edit to undo
  QTextCursor cursor(document);
  cursor.beginEditBlock();
  InsertQtText(cursor, model, page, scale, spaceAfter);
  cursor.endEditBlock();
  document->setUndoRedoEnabled(true);
  document->setModified(false);
  return document;
}

TRichDocument ModelFromQtDocument(const QTextDocument& document, double scale) {
  TRichDocumentBuilder model;
  QFont fallback = document.defaultFont();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      QTextFragment piece = fragment.fragment();
      model.Append(FragmentText(piece.text()),
                   model.FormatIndex(CharFormatFromQt(piece.charFormat(), fallback, scale)));
    }
    // Fragments leave out the paragraph mark, so its format is read from the block; for an empty
    // paragraph it is the only format there is.
    uint32_t mark = model.FormatIndex(CharFormatFromQt(block.charFormat(), fallback, scale));
    // Membership of any list counts as a bullet, whatever marker that list shows.
    model.EndParagraph(mark, AlignmentFromQt(block.blockFormat().alignment()),
                       block.textList() != nullptr);
  }
  return model.Finish();
}

namespace {

void ShowColourOf(QTextCharFormat& format, const TShownColours* page) {
  QColor written = WrittenColour(format);
  // Text without a colour of its own is left alone, so it does not gain one that would later be
  // saved.
  if (!written.isValid()) return;
  if (page) {
    SetWrittenColour(format, written, *page);
  } else {
    format.setForeground(written);
    format.clearProperty(kWrittenColourProperty);
  }
}

}  // namespace

void ShowColoursOn(QTextDocument& document, const TShownColours* page) {
  bool undo = document.isUndoRedoEnabled(), modified = document.isModified();
  // A change of page colours is not an edit: nothing to undo, and no one
  // hears of a change (the layout hears directly and shows it).
  QSignalBlocker quiet(&document);
  document.setUndoRedoEnabled(false);
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      QTextFragment piece = fragment.fragment();
      QTextCharFormat format = piece.charFormat();
      ShowColourOf(format, page);
      cursor.setPosition(piece.position());
      cursor.setPosition(piece.position() + piece.length(), QTextCursor::KeepAnchor);
      // Replaces the whole format: merging cannot take a property away, so a cleared written
      // colour would stay behind.
      cursor.setCharFormat(format);
    }
    QTextCharFormat mark = block.charFormat();
    ShowColourOf(mark, page);
    cursor.setPosition(block.position());
    cursor.setBlockCharFormat(mark);
  }
  cursor.endEditBlock();
  document.setUndoRedoEnabled(undo);
  document.setModified(modified);
}

void TruncateDocument(QTextDocument& document, int length) {
  // The count includes the final paragraph separator, which has to stay: "abc" counts 4, so last
  // is 3. A length of 2 removes from 2 to 3 and leaves "ab".
  int last = document.characterCount() - 1;
  if (length >= last) return;
  QTextCursor cursor(&document);
  cursor.setPosition(length);
  cursor.setPosition(last, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
}

void RemoveFromLists(QTextCursor& cursor) {
  QTextDocument* document = cursor.document();
  QTextBlock block = document->findBlock(cursor.selectionStart());
  // One past the last paragraph touched; at the end of the document it is invalid, and isValid
  // stops the loop. With no selection only the caret's paragraph is handled.
  QTextBlock end = document->findBlock(cursor.selectionEnd()).next();
  for (; block.isValid() && block != end; block = block.next()) {
    if (QTextList* list = block.textList()) list->remove(block);
    QTextCursor at(block);
    // Read after the removal, since Qt then moves the list's indent onto the paragraph, and an
    // earlier copy would still name the list. Paragraphs outside lists lose their indent as well.
    QTextBlockFormat format = block.blockFormat();
    format.setIndent(0);
    at.setBlockFormat(format);
  }
}

}  // namespace solvane
