#pragma once
// Runs a step in a child process, so that it can give up root or take
// limits without touching the test program. Run as an ordinary user, a
// child that gives up root keeps that user.

#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <string>

namespace solvane::test {

constexpr uid_t kNobody = 65534;

struct TChildResult {
  bool Exited = false;
  int Status = -1;     // exit status of the child
  std::string Output;  // what the step returned
};

// `step` returns a text for the parent to check; an exception that leaves
// it is reported as "uncaught: <what>".
inline TChildResult RunInChild(const std::function<std::string()>& step) {
  int fds[2];
  TChildResult result;
  if (pipe(fds) != 0) return result;
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    std::string output;
    try {
      output = step();
    } catch (const std::exception& error) {
      output = std::string("uncaught: ") + error.what();
    }
    ssize_t written = write(fds[1], output.data(), output.size());
    _exit(written == static_cast<ssize_t>(output.size()) ? 0 : 4);
  }
  close(fds[1]);
  char buffer[4096];
  for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;)
    result.Output.append(buffer, static_cast<size_t>(got));
  close(fds[0]);
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
    result.Exited = true;
    result.Status = WEXITSTATUS(status);
  }
  return result;
}

// Call only in a child.
inline void DropRoot() {
  if (geteuid() != 0) return;
  if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(3);
}

inline TChildResult RunUnprivileged(const std::function<std::string()>& step) {
  return RunInChild([&] {
    DropRoot();
    return step();
  });
}

}  // namespace solvane::test
