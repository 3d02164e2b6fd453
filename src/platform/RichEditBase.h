#pragma once
// The rich text control every page is built on: a QTextEdit with the
// operations the program relies on. Positions count one per paragraph
// break; a "line" is a paragraph.

#include <QColor>
#include <QMargins>
#include <QString>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/RichTextQt.h"
#include "platform/ScaledMetrics.h"
#include "richtext/CharStyle.h"
#include "richtext/PageCapacity.h"
#include "richtext/RichDocument.h"

class QPrinter;

namespace solvane {

class ERichEditError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A document the control will not show, as it could not lay it out in time
// or at all; the text says why, for a message that names what was loaded.
class ETooLargeToShow : public ERichEditError {
 public:
  using ERichEditError::ERichEditError;
  // The refusal told of what was loaded: a file, a chapter.
  ETooLargeToShow Naming(const QString& subject) const {
    return ETooLargeToShow(QString("%1 cannot be shown: %2.").arg(subject, what()).toStdString());
  }
};

// Why a page cannot show what `excess` says does not fit, for ETooLargeToShow.
QString DescribeExcess(const TPageExcess& excess);

enum class TParaNumbering { None, Bullet };

struct TCharAttributes {
  QColor Colour;
  TCharStyle Style;
  QString Face;
  int Size = 0;  // points
};

class TRichEditBase : public QTextEdit {
  Q_OBJECT

 public:
  explicit TRichEditBase(QWidget* parent = nullptr);

  // Replaces the content with RTF, or with plain text when the bytes are
  // not RTF. Throws "Failed to Load Stream" when neither can be read, and
  // ETooLargeToShow, leaving the content as it was, for a document that
  // does not fit a page (richtext/PageCapacity.h).
  void LoadFromStream(std::string_view bytes);
  std::string SaveToStream() const;  // the content as RTF
  // The zoom the content is shown at: a document loaded is shown with every
  // size times it, and saved, copied and printed with its own sizes.
  double Zoom() const { return zoom_; }
  // Shows the document last loaded again at `scale`. Throws ETooLargeToShow,
  // leaving the content and the zoom as they were, when it would not fit a
  // page at that size.
  void SetZoom(double scale);
  // The view of an editor enlarged `scale` times, as if the screen had more
  // pixels to the point: the document, and every size read from it or set
  // in it, stays as written, so typing, the selection's size and saving see
  // the sizes the user gave. Throws ETooLargeToShow, leaving the view as it
  // was, when the document would not fit a page at that size.
  void SetViewScale(double scale);
  double ViewScale() const;
  // Makes the document shown of parts the view lays out itself (a table of
  // cells that are documents of their own): `build` makes it for the
  // page's colours at a zoom, in the page's default font, and raises
  // ETooLargeToShow, leaving the content as it was, for one that does not
  // fit a page. Each later zoom builds it again; a load ends it.
  using TDocumentBuild =
      std::function<QTextDocument*(const TShownColours& page, double scale, const QFont& font)>;
  void ShowBuiltDocument(TDocumentBuild build);
  // Throws "Failed to Load Stream", or ETooLargeToShow naming the file.
  void LoadFromFile(const QString& path);
  // Throws "Failed to Save Stream", or "Unable to write to <path>: <reason>"
  // for a file the user may not write, which is left as it is.
  void SaveToFile(const QString& path);

  // The most characters the control holds; a longer load is cut and
  // typing stops there.
  void SetMaxLength(int length);
  int MaxLength() const { return maxLength_; }

  void GetSel(int& start, int& end) const;
  void SetSel(int start, int end);  // end excluded; start == end places the caret
  int SelLength() const;
  void SelectAllText();
  QString SelText() const;
  QString Text() const;  // a CR for every paragraph break

  int LineFromChar(int position) const;
  int LineIndex(int line) const;  // -1 for a line past the end
  int LineCount() const;
  QString LineText(int line) const;
  int CharFromPos(QPoint clientPoint) const;

  // The selection's attributes; with no selection those of the character
  // before the caret, or after it at the start of a paragraph.
  TCharAttributes SelAttributes() const;
  void SetSelColour(const QColor& colour);
  void SetSelStyle(TCharStyle style);
  void SetSelFace(const QString& face);
  void SetSelSize(int points);
  // What text without a format of its own is shown in.
  TCharAttributes DefAttributes() const;
  void SetDefAttributes(const QString& face, int points, TCharStyle style);

  TAlignment ParaAlignment() const;
  void SetParaAlignment(TAlignment alignment);
  TParaNumbering ParaNumbering() const;
  void SetParaNumbering(TParaNumbering numbering);

  // Text is laid out inside this rectangle of client pixels; its distances
  // from the client's edges stay as the control changes size.
  void SetFormattingRect(const QRect& rect);

  // The widest column of client pixels the text of a document is laid out
  // in, asked of each document as it is shown; 0 for the whole width. A
  // column narrower than the client stands in its centre with even margins,
  // which follow the control's size. None (the default) or a function
  // giving 0 lays text out over the whole client width.
  using TColumnWidth = std::function<int(const QTextDocument&)>;
  void SetTextColumn(TColumnWidth widest);

  // The space shown after each paragraph of the documents loaded from now
  // on, as a share of the size of its paragraph mark; documents are saved,
  // copied and printed without it.
  void SetSpaceAfterParagraphs(double share) { spaceAfter_ = share; }

  void ClearSelection();
  bool CanUndo() const;
  bool CanPasteAny() const;

  // Prints the colours as written, not as the screen shows them.
  void PrintContent(QPrinter& printer, const QString& title) const;

  void SetHideSelection(bool hide);
  bool Modified() const;
  void SetModified(bool modified);
  void ScrollToTop();
  void HideCaret();

  // Runs `moves`, which may move the selection many times, and reports only
  // the selection they leave, once: the window must not follow every step
  // of a probe that reads colours by moving the caret.
  void MoveSelectionQuietly(const std::function<void()>& moves);

  // Events the window assigns handlers to. OnKeyPress may change the
  // character; setting it to 0 consumes the key. OnKeyDown comes first, for
  // every key (Qt's key code); setting it to 0 consumes the key, which then
  // types nothing.
  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)> OnMouseDown;
  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)> OnMouseUp;
  std::function<void(Qt::MouseButtons, Qt::KeyboardModifiers, QPoint)> OnMouseMove;
  std::function<void()> OnSelectionChange;
  std::function<void()> OnChange;
  std::function<void(char16_t& key)> OnKeyPress;
  std::function<void(int& key, Qt::KeyboardModifiers shift)> OnKeyDown;

 protected:
  // The mouse as the window's handlers see it: each runs after Qt has
  // handled the event, so the caret already stands where the click put it,
  // and raises the matching event. A subclass adds its own steps around them.
  virtual void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint point);
  virtual void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint point);
  virtual void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint point);

  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  // Each document built to be shown, before it is laid out: what changes
  // only how it is laid out costs nothing more here.
  virtual void DocumentBuilt(QTextDocument& /*built*/) {}

 private:
  void NotifySelectionChange();
  // The caret `offset` characters past the selection's start; the caret
  // itself when nothing is selected.
  QTextCursor SelectionStart(int offset) const;
  void ReplaceDocument(QTextDocument* document);
  // Whether `text` is taller than the view, however it is laid out.
  bool Overflows(const QTextDocument& text) const;
  void MakeRoomForVerticalBar();
  void ShowDocument(std::string_view bytes, double scale);
  void ShowBuilt(const TDocumentBuild& build, double scale);
  void ApplyCharFormat(const QTextCharFormat& format);
  void UpdateSelectionVisibility();
  void ApplyFormattingRect();
  void ApplyMarginsTo(QTextDocument& text) const;
  // The margins `text` is laid out within, when the control sets them.
  std::optional<QMarginsF> WantedMargins() const;
  bool ColumnBites() const;
  // The right edge of the text in view, in the document's pixels.
  qreal PaintedRight() const;
  bool AtMaxLength() const;
  // The colours of the page text is shown on, from the palette.
  TShownColours ShownColours() const;

  // Lays `document` out at the view's scale.
  void ScaleView(QTextDocument& document) const;

  int maxLength_;
  std::unique_ptr<TScaledMetrics> viewScale_;  // none: the view at the document's sizes
  double zoom_ = 1;
  std::string loaded_;    // what LoadFromStream showed last, shown again at another zoom
  TDocumentBuild build_;  // what ShowBuiltDocument showed last, instead
  bool hideSelection_ = true;
  std::optional<QMargins> formattingMargins_;  // none: the whole client area
  TColumnWidth textColumn_;
  int columnWidth_ = 0;  // of the document shown; 0: the whole width
  double spaceAfter_ = 0;
  QPoint lastSelection_;    // anchor and position last reported
  int quietSelection_ = 0;  // nesting of MoveSelectionQuietly
  TShownColours shownOn_;   // the page colours the document is shown in
};

}  // namespace solvane
