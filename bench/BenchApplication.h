#pragma once
// The Qt start of the benchmark programs that show widgets: offscreen
// unless the environment names a platform, so that they run without a
// display as well as on one.

#include <QApplication>
#include <cstdlib>

namespace solvane::bench {

class TBenchApplication : public QApplication {
 public:
  TBenchApplication(int& argc, char** argv) : QApplication(OffscreenUnlessNamed(argc), argv) {}

 private:
  // Qt reads the platform as the application is made, so it is named first.
  static int& OffscreenUnlessNamed(int& argc) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return argc;
  }
};

}  // namespace solvane::bench
