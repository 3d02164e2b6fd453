#include "view/SuperRichEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QWheelEvent>
#include <algorithm>
#include <vector>

#include "library/pages/PageStarts.h"
#include "platform/LoadRtfIntoView.h"

namespace solvane {

namespace {

// Verse numbers and references: colour 3 of every page document.
const QColor kLinkColour(0, 0, 128);

}  // namespace

TSuperRichEdit::TSuperRichEdit(QWidget* parent)
    : TRichEditBase(parent), defaultCursor_(viewport()->cursor()) {
  // The right button opens the window's own menu on its release; Qt's
  // standard menu would take the press first.
  setContextMenuPolicy(Qt::PreventContextMenu);
}

bool TSuperRichEdit::SelectionIsNavy() const { return SelAttributes().Colour == kLinkColour; }

bool TSuperRichEdit::NavyAt(int position) {
  SetSel(position, position);
  return SelectionIsNavy();
}

// --- where verses and entries start -----------------------------------------

void TSuperRichEdit::ShowBiblePage(const TBiblePage& page, const QString& what) {
  VerseStarts.clear();
  Building({&page.Verses, false}, [&] { LoadRtfIntoView(page.Document, *this, what); });
  VerseStarts = page.Verses;
  emit BiblePageShown();
}

void TSuperRichEdit::Building(TBuilding building, const std::function<void()>& build) {
  building_ = building;
  struct TDone {
    std::optional<TBuilding>& Building;
    ~TDone() { Building.reset(); }
  } done{building_};
  build();
}

void TSuperRichEdit::DocumentBuilt(QTextDocument& built) {
  if (building_ && OnBiblePageBuilt) OnBiblePageBuilt(built, *building_->Verses, building_->Again);
}

void TSuperRichEdit::ShowSearchPage(const TSearchPage& page, const QString& what) {
  EntryStarts.clear();
  LoadRtfIntoView(page.Document, *this, what);
  EntryStarts = page.Entries;
}

const TVerseStart* TSuperRichEdit::VerseHolding(int position) const {
  return StartHolding(VerseStarts, LineFromChar(position));
}

int TSuperRichEdit::ParagraphsEnd(int first, int next) const {
  QTextBlock last =
      next >= 0 ? document()->findBlockByNumber(next).previous() : document()->lastBlock();
  while (last.blockNumber() > first && last.length() == 1) last = last.previous();
  return last.position() + last.length() - 1;
}

const TEntryStart* TSuperRichEdit::EntryOpeningAt(int position) const {
  int paragraph = LineFromChar(position);
  const TEntryStart* entry = StartHolding(EntryStarts, paragraph);
  bool opens = entry && entry->Paragraph == paragraph && LineIndex(paragraph) == position;
  return opens ? entry : nullptr;
}

// --- scrolling to a paragraph -----------------------------------------------

namespace {

int ParagraphTop(const QTextDocument& document, int paragraph) {
  QTextBlock block = document.findBlockByNumber(paragraph);
  return qRound(document.documentLayout()->blockBoundingRect(block).top());
}

}  // namespace

// The last paragraph that begins at or above the view's top: found by the
// paragraphs' tops, as a point at the top may fall in the margins beside
// the text column or in the space after a paragraph, which belong to none.
// The search gallops from the first paragraph before it halves: asking for
// a paragraph's top lays the page out as far as it, and a page laid out only
// as far as it is shown stays so.
TSuperRichEdit::TScrollPlace TSuperRichEdit::ParagraphAtTop() const {
  int top = verticalScrollBar()->value();
  int count = document()->blockCount();
  int first = 0, step = 1;
  for (; first + step < count && ParagraphTop(*document(), first + step) <= top; step *= 2)
    first += step;
  int last = std::min(first + step, count) - 1;
  while (first < last) {
    int middle = (first + last + 1) / 2;
    if (ParagraphTop(*document(), middle) <= top) first = middle;
    else last = middle - 1;
  }
  return {first, ParagraphTop(*document(), first) - top};
}

// Asking where the paragraph lies lays the page out as far as it, so the
// scroll bar reaches it too.
void TSuperRichEdit::ScrollParagraphTo(const TScrollPlace& place) {
  int top = ParagraphTop(*document(), place.Paragraph);
  verticalScrollBar()->setValue(top - place.Offset);
}

// The page shown again is the same text, so places in it stand for the same
// characters as before.
void TSuperRichEdit::ZoomInPlace(double scale) {
  int anchor = textCursor().anchor(), position = textCursor().position();
  TScrollPlace top = ParagraphAtTop();
  std::vector<TLayer*> shown;
  for (auto& [layer, drawn] : layers_)
    if (drawn.On == document()) shown.push_back(&drawn);
  Building({&VerseStarts, true}, [&] { SetZoom(scale); });
  for (TLayer* drawn : shown) drawn->On = document();
  ShowLayers();
  MoveSelectionQuietly([&] {
    QTextCursor cursor(document());
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
  });
  ScrollParagraphTo(top);
  emit ShownAgain();
}

// --- what is drawn over the page ---------------------------------------------

void TSuperRichEdit::SetLayer(TPageLayer layer, const QList<ExtraSelection>& selections) {
  TLayer& drawn = layers_[layer];
  drawn.On = document();
  drawn.Ranges.clear();
  for (const ExtraSelection& selection : selections)
    drawn.Ranges.push_back(
        {selection.cursor.anchor(), selection.cursor.position(), selection.format});
  ShowLayers();
}

bool TSuperRichEdit::LayerIsCurrent(TPageLayer layer) const {
  auto drawn = layers_.find(layer);
  return drawn != layers_.end() && drawn->second.On == document();
}

void TSuperRichEdit::ShowLayers() {
  QList<ExtraSelection> shown;
  for (const auto& [layer, drawn] : layers_) {
    if (drawn.On != document()) continue;
    for (const TLayerRange& range : drawn.Ranges) {
      QTextCursor cursor(document());
      cursor.setPosition(range.Anchor);
      cursor.setPosition(range.Position, QTextCursor::KeepAnchor);
      shown.push_back({cursor, range.Format});
    }
  }
  setExtraSelections(shown);
}

void TSuperRichEdit::paintEvent(QPaintEvent* event) {
  if (OnPaintUnder) {
    QPainter under(viewport());
    OnPaintUnder(under);
  }
  TRichEditBase::paintEvent(event);
  if (!OnPaintOver) return;
  QPainter painter(viewport());
  OnPaintOver(painter);
}

void TSuperRichEdit::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier) || !OnZoomWheel)
    return TRichEditBase::wheelEvent(event);
  int steps = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
  if (steps != 0) OnZoomWheel(steps);
  event->accept();
}

// The lines wrap anew, or the margins of the text column move: the reader
// keeps the place, read from the layout before it changes.
void TSuperRichEdit::resizeEvent(QResizeEvent* event) {
  TScrollPlace top = ParagraphAtTop();
  TRichEditBase::resizeEvent(event);
  ScrollParagraphTo(top);
}

void TSuperRichEdit::ScrollParagraphNearTop(int paragraph) {
  ScrollParagraphTo({paragraph, viewport()->height() / 5});
}

// --- the caret of a read-only page -------------------------------------------

void TSuperRichEdit::HideCaretIfReadOnly() {
  if (isReadOnly()) HideCaret();
}

void TSuperRichEdit::showEvent(QShowEvent* event) {
  TRichEditBase::showEvent(event);
  HideCaretIfReadOnly();
}

void TSuperRichEdit::changeEvent(QEvent* event) {
  TRichEditBase::changeEvent(event);
  if (event->type() == QEvent::ReadOnlyChange) HideCaretIfReadOnly();
}

// --- links -------------------------------------------------------------------

bool TSuperRichEdit::PointerIsHand() const {
  return viewport()->cursor().shape() == Qt::PointingHandCursor;
}

// The probe moves the caret to the character under the pointer; the
// selection is hidden meanwhile so that the move never shows.
void TSuperRichEdit::ShowPointerFor(QPoint point) {
  MoveSelectionQuietly([&] {
    SetHideSelection(true);
    bool navy = NavyAt(CharFromPos(point));
    viewport()->setCursor(navy ? QCursor(Qt::PointingHandCursor) : defaultCursor_);
    SetHideSelection(false);
  });
}

// Selects the navy run around the character under the pointer, keeps its
// text and leaves the caret at its start.
void TSuperRichEdit::CaptureLinkAt(QPoint point) {
  MoveSelectionQuietly([&] {
    int position = CharFromPos(point);
    if (!NavyAt(position)) return;
    int start = position;
    while (start > 0 && NavyAt(start - 1)) --start;
    int end = position;
    int last = static_cast<int>(Text().size());
    while (end < last && NavyAt(end + 1)) ++end;
    SetSel(start, end);
    LinkText = SelText();
    SetSel(start, start);
  });
}

// --- mouse -------------------------------------------------------------------

void TSuperRichEdit::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift,
                               QPoint point) {
  if (LinkMode && SelLength() == 0) ShowPointerFor(point);
  TRichEditBase::MouseMove(buttons, shift, point);
  HideCaretIfReadOnly();
}

void TSuperRichEdit::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint point) {
  LinkText.clear();
  if (LinkMode && PointerIsHand()) CaptureLinkAt(point);
  TRichEditBase::MouseDown(button, shift, point);
  HideCaretIfReadOnly();
}

void TSuperRichEdit::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint point) {
  TRichEditBase::MouseUp(button, shift, point);
  if (LinkMode) viewport()->setCursor(defaultCursor_);
  HideCaretIfReadOnly();
}

}  // namespace solvane
