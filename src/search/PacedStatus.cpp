#include "search/PacedStatus.h"

#include <QLabel>

namespace solvane {

bool TPacedStatus::Due() const {
  return !sincePainted_.isValid() ||
         std::chrono::milliseconds(sincePainted_.elapsed()) >= kDisplayFrame;
}

// The frame is counted from the end of the paint, so a slow paint never
// makes the next one due at once.
void TPacedStatus::Show(const QString& text) {
  panel_.setText(text);
  panel_.repaint();
  sincePainted_.start();
}

}  // namespace solvane
