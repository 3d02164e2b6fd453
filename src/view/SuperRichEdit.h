#pragma once
// The rich edit of the four pages. While read-only it keeps its caret
// hidden. In link mode navy text acts as a link: the pointer turns into a
// hand over it, and a press reports the whole navy run in LinkText before
// the press handler runs.

#include <QCursor>
#include <QString>

#include "platform/RichEditBase.h"

namespace solvane {

class TSuperRichEdit : public TRichEditBase {
  Q_OBJECT

 public:
  explicit TSuperRichEdit(QWidget* parent = nullptr);

  bool LinkMode = false;
  QString LinkText;  // the navy run under the last press; emptied by every press

  // Colours are read by moving the caret: an empty selection has the colour
  // of the character before the caret, or after it at a paragraph's start,
  // where every navy run of the pages begins.
  bool SelectionIsNavy() const;

 protected:
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint point) override;
  void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint point) override;
  void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint point) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  bool NavyAt(int position);  // places the caret at `position` first
  void ShowPointerFor(QPoint point);
  void CaptureLinkAt(QPoint point);
  bool PointerIsHand() const;
  void HideCaretIfReadOnly();

  const QCursor defaultCursor_;  // the viewport's own, shown off links
};

}  // namespace solvane
