#pragma once
// A status panel that follows work holding the event loop. Nothing else
// paints meanwhile, so the panel is painted at once, but at most once a
// display frame: the user sees every change a screen can show, and the work
// is not slowed by its own display.

#include <QElapsedTimer>
#include <QString>
#include <chrono>

class QLabel;

namespace solvane {

// A screen of 60 Hz shows a new picture this often.
constexpr std::chrono::milliseconds kDisplayFrame{16};

class TPacedStatus {
 public:
  explicit TPacedStatus(QLabel& panel) : panel_(panel) {}

  // Whether a frame has gone by since the panel was last painted: a text
  // shown sooner would not reach the screen.
  bool Due() const;
  // Shows `text` and paints it now, whether due or not (the last text of
  // the work must be seen).
  void Show(const QString& text);

 private:
  QLabel& panel_;
  QElapsedTimer sincePainted_;  // steady: a change of the clock is no frame
};

}  // namespace solvane
