// SPDX-License-Identifier: MIT
// Runs one of the project's programs through the shell, as a user would, and
// gives back what it wrote to standard output and its exit status.
#ifndef RAC_TESTS_SUPPORT_PROGRAM_RUN_H
#define RAC_TESTS_SUPPORT_PROGRAM_RUN_H

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

inline std::string fileContents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

// Quotes a path for the shell, so that no character in it acts as syntax.
inline std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

struct ProgramRun {
  std::string output;
  int status;  // as pclose gives it; -1 when the program did not start

  [[nodiscard]] bool exitedWith(int code) const {
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == code;
  }
};

// Runs the program at path with the given shell redirections and arguments.
inline ProgramRun runProgram(const std::string& path, const std::string& tail) {
  const std::string command = shellQuoted(path) + " " + tail;
  ProgramRun run{"", -1};
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    return run;
  }
  char chunk[4096];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) {
    run.output.append(chunk, got);
  }
  run.status = pclose(pipe);
  return run;
}

#endif  // RAC_TESTS_SUPPORT_PROGRAM_RUN_H
