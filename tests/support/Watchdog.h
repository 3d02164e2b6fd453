#pragma once
// Runs a step in a child process that the system stops after a few
// seconds, so that a step that waits for ever fails its case instead of
// hanging the whole suite.

#include <unistd.h>

#include <functional>
#include <string>

#include "support/Child.h"

namespace solvane::test {

constexpr unsigned kWatchdogSeconds = 10;

// Exited is false when the step did not end in time.
inline TChildResult RunWithWatchdog(const std::function<std::string()>& step) {
  return RunInChild([&] {
    alarm(kWatchdogSeconds);  // the default action of SIGALRM ends the child
    return step();
  });
}

}  // namespace solvane::test
