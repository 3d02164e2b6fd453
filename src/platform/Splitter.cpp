#include "platform/Splitter.h"

#include <QMouseEvent>

namespace solvane {

TSplitter::TSplitter(QWidget* resized, QWidget* parent) : QWidget(parent), resized_(resized) {
  setCursor(Qt::SplitHCursor);
  setFixedWidth(2);
}

void TSplitter::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = true;
  pressX_ = qRound(event->globalPosition().x());
  startWidth_ = resized_->width();
}

// The panel follows the pointer while it moves, so the window redraws as
// the user drags.
void TSplitter::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return;
  int newSize = startWidth_ + qRound(event->globalPosition().x()) - pressX_;
  bool accept = true;
  if (OnCanResize) OnCanResize(newSize, accept);
  if (accept) resized_->setFixedWidth(newSize);
}

void TSplitter::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragging_) return;
  dragging_ = false;
  if (OnMoved) OnMoved();
}

}  // namespace solvane
