// The widgets need an application object; they run offscreen unless a
// display is asked for.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "platform/AccessibleComboBox.h"
#include "support/TempFolder.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt wants a private runtime folder; the run gets one of its own.
  solvane::test::TTempFolder runtime;
  chmod(runtime.Path().c_str(), 0700);
  if (!std::getenv("XDG_RUNTIME_DIR")) setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
  QApplication application(argc, argv);
  // The controls are announced as the program announces them.
  solvane::InstallAccessibleComboBox();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
