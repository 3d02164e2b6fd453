// Preloaded (LD_PRELOAD) into a program whose start-up is timed as a whole
// process: once the first text page of its window is painted and put on the
// screen, it writes the monotonic clock, the peak resident memory and the
// size of the window to the file named by FIRST_PAINT_REPORT and ends the
// process at once. Both
// programs compared are measured by the same code this way, and the real
// program carries nothing of it.

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace {

// The "VmHWM" line of /proc/self/status, in kB.
long PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// A process ended this way writes nothing of its own: no settings, no
// destructors run, so that each run starts from the same home.
[[noreturn]] void ReportAndEnd(QSize window) {
  char line[96];
  int length = std::snprintf(line, sizeof line, "%lld %ld %d %d\n", MonotonicNanoseconds(),
                             PeakResidentKb(), window.width(), window.height());
  int file = open(std::getenv("FIRST_PAINT_REPORT"), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  bool written = file >= 0 && write(file, line, static_cast<size_t>(length)) == length;
  _exit(written ? 0 : 3);
}

// The paint of a text edit's viewport that shows a document; the report
// follows once the paint has been put on the screen, which Qt does after
// the widgets of the window are painted.
class TFirstPaintFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_ && ShowsText(watched)) {
      seen_ = true;
      QSize window = static_cast<QWidget*>(watched)->window()->size();
      QTimer::singleShot(0, [window] { ReportAndEnd(window); });
    }
    return false;
  }

 private:
  static bool ShowsText(QObject* watched) {
    auto* edit = qobject_cast<QTextEdit*>(watched->parent());
    return edit && edit->viewport() == watched && !edit->document()->isEmpty();
  }

  bool seen_ = false;
};

void WatchFirstPaint() {
  if (!std::getenv("FIRST_PAINT_REPORT")) return;
  QCoreApplication::instance()->installEventFilter(new TFirstPaintFilter);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchFirstPaint)
