#include "platform/RichEditBase.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextList>
#include <QtMath>
#include <algorithm>
#include <limits>
#include <memory>

#include "library/AtomicFile.h"
#include "library/Errors.h"
#include "library/TextFile.h"
#include "platform/PageHeight.h"
#include "platform/QtText.h"
#include "platform/RichTextQt.h"
#include "richtext/PageCapacity.h"
#include "richtext/RtfWriter.h"

namespace solvane {

namespace {

constexpr char16_t kParagraphSeparator = 0x2029;
const QString kRtfMime = QStringLiteral("text/rtf");
const QString kRtfMimeAlias = QStringLiteral("application/rtf");

QString WithCarriageReturns(QString text) {
  text.replace(QChar(kParagraphSeparator), QChar('\r'));
  return text;
}

std::string ReadWholeFile(const QString& path, const char* failure) {
  // The library's reader: a FIFO or a device named as the file never hangs
  // the control or fills the memory.
  TFileBytes bytes;
  if (!ReadFileBytes(QFile::encodeName(path).toStdString(), bytes)) throw ERichEditError(failure);
  return std::string(bytes.View());
}

void WriteWholeFile(const QString& path, std::string_view bytes) {
  // The library's writer: a notes file keeps its links, owner and mode as
  // every other file the program saves. A file the user may not write is
  // named with the reason, so the user knows why the notes stay unsaved.
  try {
    WriteFileAtomically(QFile::encodeName(path).toStdString(), bytes);
  } catch (const EWriteRefused& refused) {
    throw ERichEditError(refused.MessageWithReason());
  } catch (const EWriteError&) {
    throw ERichEditError("Failed to Save Stream");
  }
}

QTextCharFormat FormatOfStyle(TCharStyle style) {
  QTextCharFormat format;
  SetCharStyle(format, style);
  return format;
}

// Automatic colour reads as black, the colour such text is shown in.
TCharAttributes AttributesOf(const QTextCharFormat& qt, const QFont& fallback) {
  TCharFormat format = CharFormatFromQt(qt, fallback);
  TCharAttributes attributes;
  TRgb colour = format.Colour.value_or(TRgb{});
  attributes.Colour = ToQColor(colour);
  attributes.Style = format.Style;
  attributes.Face = QString::fromStdString(format.Face.Name());
  attributes.Size = (format.HalfPoints + 1) / 2;
  return attributes;
}

// Pixels as the characters and lines of 12-point text they would hold,
// which a reader can picture.
constexpr double kPixelsPerCharacter = 8.8;
constexpr double kPixelsPerLine = 20;

QString Count(double amount) {
  return QLocale(QLocale::English).toString(static_cast<qulonglong>(amount));
}

}  // namespace

QString DescribeExcess(const TPageExcess& excess) {
  auto amount = static_cast<double>(excess.Amount);
  auto limit = static_cast<double>(excess.Limit);
  switch (excess.Kind) {
    case TExcessKind::Paragraphs:
      return QString("it has %1 paragraphs, and a page shows at most %2")
          .arg(Count(amount), Count(limit));
    case TExcessKind::RunsInParagraph:
      return QString(
                 "its paragraph %1 changes its format %2 times, and a page shows at most %3 "
                 "changes in one paragraph")
          .arg(excess.Paragraph)
          .arg(Count(amount), Count(limit));
    case TExcessKind::ParagraphWidth:
      return QString(
                 "its paragraph %1 is as long as %2 characters of 12-point text, and a page "
                 "lays out at most %3 in one paragraph")
          .arg(excess.Paragraph)
          .arg(Count(amount / kPixelsPerCharacter), Count(limit / kPixelsPerCharacter));
    case TExcessKind::Height:
      break;
  }
  return QString("it is as long as %1 lines of 12-point text, and a page holds at most %2")
      .arg(Count(amount / kPixelsPerLine), Count(limit / kPixelsPerLine));
}

namespace {

// Laid out in pages of its own, a document's layout ends however tall it
// is; the control's own layout of it would not, past 2^23 pixels.
constexpr qreal kMeasuringPage = 2'000'000;

// For a document that may be too tall for a page: the advances of its
// characters tell for nearly every one, a layout for those that come close.
void RefuseWhenTooTall(const TRichDocument& model, QTextDocument& document, double spaceAfter) {
  uint64_t limit = TPageCapacity{}.Height;
  if (MostPageHeight(model, document.defaultFont(), spaceAfter) <= static_cast<double>(limit))
    return;
  document.setPageSize(QSizeF(kNarrowestPageText, kMeasuringPage));
  auto height = static_cast<uint64_t>(document.documentLayout()->documentSize().height());
  if (height > limit)
    throw ETooLargeToShow(DescribeExcess({TExcessKind::Height, 0, height, limit}).toStdString());
}

// Only an estimate of the height: the document is the one shown, and laying
// it out on the narrowest page to tell would disturb the view.
void RefuseUnlessFits(const TRichDocument& model, const QFont& defaultFont, double scale,
                      double spaceAfter) {
  TPageFit fit = MeasurePageFit(model, {}, scale, spaceAfter);
  if (fit.Excess) throw ETooLargeToShow(DescribeExcess(*fit.Excess).toStdString());
  uint64_t limit = TPageCapacity{}.Height;
  auto height = static_cast<uint64_t>(MostPageHeight(model, defaultFont, spaceAfter) * scale);
  if (!fit.HeightCertain && height > limit)
    throw ETooLargeToShow(DescribeExcess({TExcessKind::Height, 0, height, limit}).toStdString());
}

}  // namespace

TRichEditBase::TRichEditBase(QWidget* parent)
    : QTextEdit(parent), maxLength_(std::numeric_limits<int>::max()) {
  setAcceptRichText(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Qt signals a moved caret and a changed selection apart, often both for
  // one change; the handler hears of each new selection once.
  for (auto signal : {&QTextEdit::selectionChanged, &QTextEdit::cursorPositionChanged})
    connect(this, signal, this, &TRichEditBase::NotifySelectionChange);
  connect(this, &QTextEdit::textChanged, this, [this] {
    // Qt's clear and its plain and HTML loads make a root frame without
    // margins; the margins are back before anyone hears of the change.
    ApplyFormattingRect();
    if (OnChange) OnChange();
  });
  UpdateSelectionVisibility();
}

void TRichEditBase::NotifySelectionChange() {
  if (quietSelection_ > 0) return;
  QTextCursor cursor = textCursor();
  QPoint selection(cursor.anchor(), cursor.position());
  if (selection == lastSelection_) return;
  lastSelection_ = selection;
  if (OnSelectionChange) OnSelectionChange();
}

void TRichEditBase::MoveSelectionQuietly(const std::function<void()>& moves) {
  {
    struct TQuiet {
      int& Depth;
      ~TQuiet() { --Depth; }
    } quiet{++quietSelection_};
    moves();
  }
  NotifySelectionChange();
}

// --- streams and files -----------------------------------------------------

void TRichEditBase::ReplaceDocument(QTextDocument* fresh) {
  // The control deletes a document of its own making itself; one that a
  // load made belongs to this control and goes here.
  QTextDocument* old = document();
  fresh->setDefaultFont(old->defaultFont());
  bool ours = old->parent() == this;
  // Nothing is laid out before the hand-over, which lays the page out at
  // the control's width: a layout begun before, at the document's own width
  // or before its margins and scale are set, would begin again there.
  fresh->setPageSize(QSizeF(0, 0));
  if (Overflows(*fresh)) MakeRoomForVerticalBar();
  columnWidth_ = textColumn_ ? textColumn_(*fresh) : 0;
  ApplyMarginsTo(*fresh);
  // At the screen's scale a fresh document needs no layout of its own yet,
  // and asking for one would lay it out (a table, whole) once more.
  if (viewScale_) ScaleView(*fresh);
  setDocument(fresh);
  // Marks drawn over a page belong to the document they were drawn on.
  setExtraSelections({});
  if (ours) delete old;
  fresh->setModified(false);
  ApplyFormattingRect();
  UpdateSelectionVisibility();
}

// Every paragraph takes a line at least as tall as the smallest font of the
// document, as the view measures it.
bool TRichEditBase::Overflows(const QTextDocument& text) const {
  const QPaintDevice* device =
      viewScale_ ? static_cast<QPaintDevice*>(viewScale_.get()) : viewport();
  qreal least = std::numeric_limits<qreal>::max();
  for (const QTextFormat& format : text.allFormats()) {
    if (!format.isCharFormat()) continue;
    QFont font = format.toCharFormat().font().resolve(text.defaultFont());
    least = std::min(least, QFontMetricsF(font, device).height());
  }
  return text.blockCount() * least > viewport()->height();
}

// Shown as Qt shows it once it knows the page is taller than the view,
// before the page is laid out instead of after, which would lay it out again
// at the narrower width.
void TRichEditBase::MakeRoomForVerticalBar() {
  QScrollBar& bar = *verticalScrollBar();
  if (verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded || bar.maximum() > bar.minimum()) return;
  bar.setRange(0, 1);
  setViewportMargins(viewportMargins());  // places the bar and the view now
}

void TRichEditBase::LoadFromStream(std::string_view bytes) {
  ShowDocument(bytes, zoom_);
  loaded_ = bytes;
  build_ = nullptr;
}

void TRichEditBase::ShowBuiltDocument(TDocumentBuild build) {
  ShowBuilt(build, zoom_);
  build_ = std::move(build);
  loaded_.clear();
}

void TRichEditBase::SetZoom(double scale) {
  // A page emptied since (a load refused, a clear) has nothing to show again.
  if (build_ && !document()->isEmpty()) ShowBuilt(build_, scale);
  else if (!loaded_.empty() && !document()->isEmpty()) ShowDocument(loaded_, scale);
  zoom_ = scale;
}

void TRichEditBase::ShowBuilt(const TDocumentBuild& build, double scale) {
  TShownColours page = ShownColours();
  std::unique_ptr<QTextDocument> fresh(build(page, scale, document()->defaultFont()));
  shownOn_ = page;
  fresh->setParent(this);
  ReplaceDocument(fresh.release());
}

void TRichEditBase::SetViewScale(double scale) {
  if (scale == ViewScale()) return;
  TRichDocument model = ModelFromQtDocument(*document(), zoom_);
  RefuseUnlessFits(model, document()->defaultFont(), zoom_ * scale, spaceAfter_);
  viewScale_ = scale == 1 ? nullptr : std::make_unique<TScaledMetrics>(*viewport(), scale);
  ScaleView(*document());
}

double TRichEditBase::ViewScale() const { return viewScale_ ? viewScale_->Scale() : 1; }

void TRichEditBase::ScaleView(QTextDocument& document) const {
  document.documentLayout()->setPaintDevice(viewScale_.get());
  document.markContentsDirty(0, document.characterCount());
}

void TRichEditBase::ShowDocument(std::string_view bytes, double scale) {
  std::unique_ptr<QTextDocument> fresh;
  try {
    TRichDocument model = ReadRichText(bytes);
    TPageFit fit = MeasurePageFit(model, {}, scale, spaceAfter_);
    if (fit.Excess) throw ETooLargeToShow(DescribeExcess(*fit.Excess).toStdString());
    shownOn_ = ShownColours();
    fresh.reset(BuildQtDocument(model, nullptr, &shownOn_, scale, spaceAfter_));
    fresh->setDefaultFont(document()->defaultFont());
    if (!fit.HeightCertain) RefuseWhenTooTall(model, *fresh, spaceAfter_);
  } catch (const ETooLargeToShow&) {
    throw;
  } catch (const std::exception&) {
    throw ERichEditError("Failed to Load Stream");
  }
  TruncateDocument(*fresh, maxLength_);
  fresh->setParent(this);
  DocumentBuilt(*fresh);
  ReplaceDocument(fresh.release());
}

std::string TRichEditBase::SaveToStream() const {
  return WriteRtf(ModelFromQtDocument(*document(), zoom_));
}

void TRichEditBase::LoadFromFile(const QString& path) {
  try {
    LoadFromStream(ReadWholeFile(path, "Failed to Load Stream"));
  } catch (const ETooLargeToShow& refusal) {
    throw refusal.Naming(path);
  }
}

void TRichEditBase::SaveToFile(const QString& path) { WriteWholeFile(path, SaveToStream()); }

void TRichEditBase::SetMaxLength(int length) {
  maxLength_ = length > 0 ? length : std::numeric_limits<int>::max();
}

bool TRichEditBase::AtMaxLength() const { return document()->characterCount() - 1 >= maxLength_; }

// --- selection and lines ---------------------------------------------------

void TRichEditBase::GetSel(int& start, int& end) const {
  QTextCursor cursor = textCursor();
  start = cursor.selectionStart();
  end = cursor.selectionEnd();
}

void TRichEditBase::SetSel(int start, int end) {
  int last = document()->characterCount() - 1;
  QTextCursor cursor(document());
  cursor.setPosition(std::clamp(start, 0, last));
  cursor.setPosition(end < 0 ? last : std::clamp(end, 0, last), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

int TRichEditBase::SelLength() const {
  QTextCursor cursor = textCursor();
  return cursor.selectionEnd() - cursor.selectionStart();
}

void TRichEditBase::SelectAllText() { selectAll(); }

QString TRichEditBase::SelText() const { return WithCarriageReturns(textCursor().selectedText()); }

QString TRichEditBase::Text() const { return WithCarriageReturns(document()->toRawText()); }

int TRichEditBase::LineFromChar(int position) const {
  QTextBlock block = document()->findBlock(position);
  return block.isValid() ? block.blockNumber() : document()->blockCount() - 1;
}

int TRichEditBase::LineIndex(int line) const {
  QTextBlock block = document()->findBlockByNumber(line);
  return block.isValid() ? block.position() : -1;
}

int TRichEditBase::LineCount() const { return document()->blockCount(); }

QString TRichEditBase::LineText(int line) const {
  return document()->findBlockByNumber(line).text();
}

int TRichEditBase::CharFromPos(QPoint clientPoint) const {
  return cursorForPosition(clientPoint).position();
}

// --- character and paragraph attributes ------------------------------------

// A selection reports its first character and the paragraph it starts in,
// whichever end the caret is at.
QTextCursor TRichEditBase::SelectionStart(int offset) const {
  QTextCursor cursor = textCursor();
  if (cursor.hasSelection()) cursor.setPosition(cursor.selectionStart() + offset);
  return cursor;
}

TCharAttributes TRichEditBase::SelAttributes() const {
  // Qt reads the character before the caret: the first one selected is
  // before the place just after it.
  return AttributesOf(SelectionStart(1).charFormat(), document()->defaultFont());
}

void TRichEditBase::ApplyCharFormat(const QTextCharFormat& format) {
  QTextCursor cursor = textCursor();
  cursor.mergeCharFormat(format);
  if (!cursor.hasSelection()) mergeCurrentCharFormat(format);
}

void TRichEditBase::SetSelColour(const QColor& colour) {
  QTextCharFormat format;
  SetWrittenColour(format, colour, ShownColours());
  ApplyCharFormat(format);
}

TShownColours TRichEditBase::ShownColours() const {
  QPalette colours = palette();
  return {colours.color(QPalette::Active, QPalette::Base),
          colours.color(QPalette::Active, QPalette::Text)};
}

// A new palette (another theme) shows the page in shades that read on it.
void TRichEditBase::changeEvent(QEvent* event) {
  QTextEdit::changeEvent(event);
  if (event->type() != QEvent::PaletteChange) return;
  TShownColours page = ShownColours();
  if (page.Base == shownOn_.Base && page.Text == shownOn_.Text) return;
  shownOn_ = page;
  ShowColoursOn(*document(), &page);
}

void TRichEditBase::SetSelStyle(TCharStyle style) { ApplyCharFormat(FormatOfStyle(style)); }

void TRichEditBase::SetSelFace(const QString& face) {
  QTextCharFormat format;
  format.setFontFamilies({face});
  ApplyCharFormat(format);
}

void TRichEditBase::SetSelSize(int points) {
  if (points <= 0) return;
  QTextCharFormat format;
  format.setFontPointSize(points);
  ApplyCharFormat(format);
}

TCharAttributes TRichEditBase::DefAttributes() const {
  return AttributesOf(QTextCharFormat(), document()->defaultFont());
}

void TRichEditBase::SetDefAttributes(const QString& face, int points, TCharStyle style) {
  QFont font = document()->defaultFont();
  font.setFamilies({face});
  if (points > 0) font.setPointSize(points);
  SetFontStyle(font, style);
  bool modified = document()->isModified();
  document()->setDefaultFont(font);
  document()->setModified(modified);
}

TAlignment TRichEditBase::ParaAlignment() const {
  return AlignmentFromQt(SelectionStart(0).blockFormat().alignment());
}

void TRichEditBase::SetParaAlignment(TAlignment alignment) {
  QTextBlockFormat format;
  format.setAlignment(AlignmentToQt(alignment));
  textCursor().mergeBlockFormat(format);
}

TParaNumbering TRichEditBase::ParaNumbering() const {
  return SelectionStart(0).currentList() ? TParaNumbering::Bullet : TParaNumbering::None;
}

void TRichEditBase::SetParaNumbering(TParaNumbering numbering) {
  QTextCursor cursor = textCursor();
  cursor.beginEditBlock();
  if (numbering == TParaNumbering::Bullet) {
    if (!cursor.currentList()) cursor.createList(QTextListFormat::ListDisc);
  } else {
    RemoveFromLists(cursor);
  }
  cursor.endEditBlock();
}

// --- layout, clipboard, printing, properties -------------------------------

void TRichEditBase::SetFormattingRect(const QRect& rect) {
  QRect client = viewport()->rect();
  formattingMargins_ = QMargins(std::max(0, rect.left()), std::max(0, rect.top()),
                                std::max(0, client.right() - rect.right()),
                                std::max(0, client.bottom() - rect.bottom()));
  ApplyFormattingRect();
}

namespace {

// Qt's own margin of a document.
constexpr qreal kQtDocumentMargin = 4;

// Margins are no edit: they neither mark the text modified nor become a
// step to undo. Qt records a frame's new format as an edit, so the margins
// are written only when they change, and outside the undo history while
// there is none to keep (switching it off drops it).
void SetDocumentMargins(QTextDocument& text, const QMarginsF& wanted) {
  QTextFrameFormat frame = text.rootFrame()->frameFormat();
  QMarginsF now(frame.leftMargin(), frame.topMargin(), frame.rightMargin(), frame.bottomMargin());
  if (text.documentMargin() == 0 && now == wanted) return;
  bool modified = text.isModified();
  bool undo = text.isUndoRedoEnabled();
  if (!text.isUndoAvailable() && !text.isRedoAvailable()) text.setUndoRedoEnabled(false);
  text.setDocumentMargin(0);
  frame = text.rootFrame()->frameFormat();
  frame.setLeftMargin(wanted.left());
  frame.setTopMargin(wanted.top());
  frame.setRightMargin(wanted.right());
  frame.setBottomMargin(wanted.bottom());
  text.rootFrame()->setFrameFormat(frame);
  text.setUndoRedoEnabled(undo);
  text.setModified(modified);
}

}  // namespace

void TRichEditBase::ApplyFormattingRect() {
  std::optional<QMarginsF> wanted = WantedMargins();
  if (!wanted) return;
  setViewportMargins(0, 0, 0, 0);
  SetDocumentMargins(*document(), *wanted);
}

void TRichEditBase::ApplyMarginsTo(QTextDocument& text) const {
  if (std::optional<QMarginsF> wanted = WantedMargins()) SetDocumentMargins(text, *wanted);
}

// A column that would leave less than Qt's margin either side does not
// bite: the text takes the whole width as it does without one.
std::optional<QMarginsF> TRichEditBase::WantedMargins() const {
  if (formattingMargins_) return QMarginsF(*formattingMargins_);
  if (!textColumn_) return std::nullopt;
  qreal side = kQtDocumentMargin;
  if (ColumnBites()) side = (viewport()->width() - columnWidth_) / 2.0;
  return QMarginsF(side, kQtDocumentMargin, side, kQtDocumentMargin);
}

bool TRichEditBase::ColumnBites() const {
  return textColumn_ && columnWidth_ > 0 &&
         viewport()->width() - columnWidth_ > 2 * kQtDocumentMargin;
}

void TRichEditBase::SetTextColumn(TColumnWidth widest) {
  bool had = static_cast<bool>(textColumn_);
  textColumn_ = std::move(widest);
  columnWidth_ = textColumn_ ? textColumn_(*document()) : 0;
  if (textColumn_) ApplyFormattingRect();
  else if (had)
    SetDocumentMargins(*document(), QMarginsF(kQtDocumentMargin, kQtDocumentMargin,
                                              kQtDocumentMargin, kQtDocumentMargin));
  viewport()->update();
}

void TRichEditBase::resizeEvent(QResizeEvent* event) {
  QTextEdit::resizeEvent(event);
  ApplyFormattingRect();
}

// A mark drawn the whole width of its lines (FullWidthSelection) reaches
// from the column's left edge to the end of what is painted: painted no
// further than the text, it spans the column alone, with even margins. Text
// set unwrapped past the column is painted as far as it reaches.
void TRichEditBase::paintEvent(QPaintEvent* event) {
  if (!ColumnBites()) return QTextEdit::paintEvent(event);
  QTextFrameFormat frame = document()->rootFrame()->frameFormat();
  int scrolled = horizontalScrollBar()->value();
  QRect text(QPoint(qFloor(frame.leftMargin()) - scrolled, 0),
             QPoint(qCeil(PaintedRight()) - scrolled, viewport()->height()));
  QPaintEvent column(event->region().intersected(text));
  QTextEdit::paintEvent(&column);
}

// Only the paragraphs in view are asked how far they reach: the width of the
// whole document would lay all of it out before the first screen is painted.
qreal TRichEditBase::PaintedRight() const {
  QTextDocument& text = *document();
  QAbstractTextDocumentLayout& layout = *text.documentLayout();
  qreal right = text.textWidth() - text.rootFrame()->frameFormat().rightMargin();
  int top = verticalScrollBar()->value(), bottom = top + viewport()->height();
  QTextBlock block = text.findBlock(layout.hitTest(QPointF(0, top), Qt::FuzzyHit));
  for (; block.isValid(); block = block.next()) {
    QRectF box = layout.blockBoundingRect(block);
    if (box.top() > bottom) break;
    right = std::max(right, box.right());
  }
  return right;
}

void TRichEditBase::ClearSelection() { textCursor().removeSelectedText(); }

bool TRichEditBase::CanUndo() const { return document()->isUndoAvailable(); }

bool TRichEditBase::CanPasteAny() const {
  if (isReadOnly()) return false;
  const QMimeData* data = QApplication::clipboard()->mimeData();
  return data && !data->formats().isEmpty();
}

void TRichEditBase::PrintContent(QPrinter& printer, const QString& title) const {
  printer.setDocName(title);
  // Paper shows the colours, sizes and spacing as written, whatever the
  // screen shows; a page laid out for the screen is built again without it.
  std::unique_ptr<QTextDocument> written;
  if (zoom_ == 1 && spaceAfter_ == 0 && !textColumn_) {
    written.reset(document()->clone());
    ShowColoursOn(*written, nullptr);
  } else {
    written.reset(BuildQtDocument(ModelFromQtDocument(*document(), zoom_), nullptr));
    written->setDefaultFont(document()->defaultFont());
  }
  written->print(&printer);
}

void TRichEditBase::SetHideSelection(bool hide) {
  hideSelection_ = hide;
  UpdateSelectionVisibility();
}

// A hidden selection shows only while the control has the focus.
void TRichEditBase::UpdateSelectionVisibility() {
  QPalette colours = palette();
  QPalette standard = QApplication::palette(this);
  bool hidden = hideSelection_ && !hasFocus();
  for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
    QColor colour = standard.color(QPalette::Active, role);
    if (hidden)
      colour = role == QPalette::Highlight ? QColor(Qt::transparent)
                                           : standard.color(QPalette::Active, QPalette::Text);
    colours.setColor(QPalette::Inactive, role, colour);
  }
  setPalette(colours);
}

void TRichEditBase::focusInEvent(QFocusEvent* event) {
  QTextEdit::focusInEvent(event);
  UpdateSelectionVisibility();
}

void TRichEditBase::focusOutEvent(QFocusEvent* event) {
  QTextEdit::focusOutEvent(event);
  UpdateSelectionVisibility();
}

bool TRichEditBase::Modified() const { return document()->isModified(); }

void TRichEditBase::SetModified(bool modified) { document()->setModified(modified); }

void TRichEditBase::ScrollToTop() { verticalScrollBar()->setValue(verticalScrollBar()->minimum()); }

void TRichEditBase::HideCaret() { setCursorWidth(0); }

// --- events ----------------------------------------------------------------

void TRichEditBase::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint point) {
  if (OnMouseDown) OnMouseDown(button, shift, point);
}

void TRichEditBase::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint point) {
  if (OnMouseUp) OnMouseUp(button, shift, point);
}

void TRichEditBase::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint point) {
  if (OnMouseMove) OnMouseMove(buttons, shift, point);
}

void TRichEditBase::mousePressEvent(QMouseEvent* event) {
  QTextEdit::mousePressEvent(event);
  MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TRichEditBase::mouseReleaseEvent(QMouseEvent* event) {
  QTextEdit::mouseReleaseEvent(event);
  MouseUp(event->button(), event->modifiers(), event->position().toPoint());
}

void TRichEditBase::mouseMoveEvent(QMouseEvent* event) {
  QTextEdit::mouseMoveEvent(event);
  MouseMove(event->buttons(), event->modifiers(), event->position().toPoint());
}

namespace {

// The character a key types, as the key press event reports it: a control letter
// is its control code, whatever text the platform sends with it (X11 sends
// the code, a scripted key the letter); 0 when the key types none.
char16_t TypedCharacter(const QKeyEvent& event) {
  bool control =
      (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
  if (control && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
    return static_cast<char16_t>(event.key() - Qt::Key_A + 1);
  return event.text().size() == 1 ? event.text().at(0).unicode() : 0;
}

}  // namespace

void TRichEditBase::keyPressEvent(QKeyEvent* event) {
  if (OnKeyDown) {
    int key = event->key();
    OnKeyDown(key, event->modifiers());
    if (key == 0) {
      event->accept();
      return;
    }
  }
  QString text = event->text();
  char16_t typed = TypedCharacter(*event);
  if (typed == 0 || !OnKeyPress) {
    if (!text.isEmpty() && text.at(0).isPrint() && AtMaxLength() && !textCursor().hasSelection())
      return;
    QTextEdit::keyPressEvent(event);
    return;
  }
  char16_t key = typed;
  OnKeyPress(key);
  if (key == 0) {
    event->accept();
    return;
  }
  if (QChar(key).isPrint() && AtMaxLength() && !textCursor().hasSelection()) return;
  if (key == typed) {
    QTextEdit::keyPressEvent(event);
    return;
  }
  QKeyEvent changed(event->type(), event->key(), event->modifiers(), QString(QChar(key)),
                    event->isAutoRepeat(), event->count());
  QTextEdit::keyPressEvent(&changed);
}

// The clipboard carries RTF beside Qt's own formats, so that word
// processors paste the text with its formatting, and RTF from them pastes
// here the same way.
QMimeData* TRichEditBase::createMimeDataFromSelection() const {
  // Qt's own data lists only its own formats, so its formats are copied
  // into plain data that can carry one more.
  std::unique_ptr<QMimeData> own(QTextEdit::createMimeDataFromSelection());
  auto* data = new QMimeData;
  for (const QString& format : own->formats()) data->setData(format, own->data(format));
  QTextDocument selection;
  selection.setDefaultFont(document()->defaultFont());
  QTextCursor(&selection).insertFragment(textCursor().selection());
  ShowColoursOn(selection, nullptr);
  data->setHtml(selection.toHtml());
  data->setData(kRtfMime,
                QByteArray::fromStdString(WriteRtf(ModelFromQtDocument(selection, zoom_))));
  return data;
}

bool TRichEditBase::canInsertFromMimeData(const QMimeData* source) const {
  return source->hasFormat(kRtfMime) || source->hasFormat(kRtfMimeAlias) ||
         QTextEdit::canInsertFromMimeData(source);
}

void TRichEditBase::insertFromMimeData(const QMimeData* source) {
  QString format = source->hasFormat(kRtfMime)        ? kRtfMime
                   : source->hasFormat(kRtfMimeAlias) ? kRtfMimeAlias
                                                      : QString();
  if (format.isEmpty()) {
    QTextEdit::insertFromMimeData(source);
    return;
  }
  TShownColours page = ShownColours();
  std::unique_ptr<QTextDocument> pasted(
      BuildQtDocument(ReadRichText(source->data(format).toStdString()), nullptr, &page));
  textCursor().insertFragment(QTextDocumentFragment(pasted.get()));
  ensureCursorVisible();
}

}  // namespace solvane
