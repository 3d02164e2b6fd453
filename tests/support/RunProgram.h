#pragma once
// Runs a program with arguments and a changed environment and collects its
// exit status, standard output and standard error.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/Child.h"

namespace solvane::test {

struct TProgramResult {
  int Status = -1;  // exit status, -1 when the program did not exit normally
  std::string Out;
  std::string Err;
};

// nullopt removes the variable.
using TEnvironment = std::vector<std::pair<std::string, std::optional<std::string>>>;

struct TRunOptions {
  TEnvironment Environment;
  bool Unprivileged = false;  // give up root before starting the program
};

// Runs in the child just before the program starts, with standard output
// and error already in place: limits, signals, other redirections.
using TPrepareChild = std::function<void()>;

inline std::string ReadAll(std::FILE* file) {
  std::string text;
  std::rewind(file);
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
    text.append(buffer, got);
  std::fclose(file);
  return text;
}

inline TProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                                 const TRunOptions& options = {},
                                 const TPrepareChild& prepare = {}) {
  TProgramResult result;
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  if (!out || !err) return result;
  std::fflush(nullptr);
  // Opened while still root: a program built in a folder closed to others
  // (a clone in a fresh mktemp -d) stays reachable after the child gives
  // root up, since fexecve runs the file opened and walks no path.
  int file = open(program.c_str(), O_RDONLY | O_CLOEXEC);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fileno(out), 1);
    dup2(fileno(err), 2);
    for (const auto& [name, value] : options.Environment) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
    if (prepare) prepare();
    if (options.Unprivileged) DropRoot();
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    if (file >= 0) fexecve(file, argv.data(), environ);
    _exit(127);
  }
  if (file >= 0) close(file);
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
    result.Status = WEXITSTATUS(status);
  result.Out = ReadAll(out);
  result.Err = ReadAll(err);
  return result;
}

}  // namespace solvane::test
