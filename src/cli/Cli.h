#pragma once
// The command line of solvane-cli, callable in-process.

#include <string>
#include <vector>

namespace solvane::cli {

// Runs one command. `out` is filled only when the result is 0; on failure
// `err` holds one line, and on success what the command leaves for standard
// error (search: its status line), usually nothing. Results: 0 success,
// 1 failure, 2 usage error.
int RunCli(const std::vector<std::string>& args, std::string& out, std::string& err);

}  // namespace solvane::cli
