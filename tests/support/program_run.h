// SPDX-License-Identifier: MIT
// Runs one of the project's programs through the system's command processor,
// as a user would, and gives back what it wrote to standard output, byte for
// byte, and its exit status: the POSIX shell, or cmd on Windows. In a cross
// build with an emulator the program runs under the one RAC_EMULATOR names.
#ifndef RAC_TESTS_SUPPORT_PROGRAM_RUN_H
#define RAC_TESTS_SUPPORT_PROGRAM_RUN_H

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#if !defined(_WIN32)
#include <sys/wait.h>
#endif

#ifndef RAC_EMULATOR
#define RAC_EMULATOR ""
#endif

inline std::string fileContents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

// What a program's "\n"-ended lines of text are on its standard output: on
// Windows, where std::cout is in text mode, each "\n" comes out as "\r\n".
inline std::string asConsoleText(const std::string& text) {
#if defined(_WIN32)
  std::string lines;
  for (char c : text) {
    lines += c == '\n' ? std::string("\r\n") : std::string(1, c);
  }
  return lines;
#else
  return text;
#endif
}

#if defined(_WIN32)

// Quotes a path for cmd, which takes it whole between double quotes.
inline std::string shellQuoted(const std::string& text) { return "\"" + text + "\""; }

// Redirects a program's input from the null device.
constexpr char kNoInput[] = "< NUL";

// cmd /c drops the first and the last quote of a line that holds more than
// two, so the line goes whole between one more pair.
inline FILE* openPipe(const std::string& command) {
  return _popen(("\"" + command + "\"").c_str(), "rb");
}
inline int closePipe(FILE* pipe) { return _pclose(pipe); }

// Whether a status from closePipe says the program exited with code.
inline bool isExit(int status, int code) { return status == code; }

#else

// Quotes a path for the shell, so that no character in it acts as syntax.
inline std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

constexpr char kNoInput[] = "< /dev/null";

inline FILE* openPipe(const std::string& command) { return popen(command.c_str(), "r"); }
inline int closePipe(FILE* pipe) { return pclose(pipe); }

inline bool isExit(int status, int code) {
  return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

#endif

struct ProgramRun {
  std::string output;
  int status;  // as closePipe gives it; -1 when the program did not run

  [[nodiscard]] bool exitedWith(int code) const { return status != -1 && isExit(status, code); }
};

// Runs the program at path with the given redirections and arguments.
inline ProgramRun runProgram(const std::string& path, const std::string& tail) {
  constexpr char kEmulator[] = RAC_EMULATOR;
  std::string command;
  if (kEmulator[0] != '\0') {
    command = kEmulator;
    command += ' ';
  }
  command += shellQuoted(path) + ' ' + tail;
  ProgramRun run{"", -1};
  FILE* pipe = openPipe(command);
  if (pipe == nullptr) {
    return run;
  }
  char chunk[4096];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) {
    run.output.append(chunk, got);
  }
  run.status = closePipe(pipe);
  return run;
}

#endif  // RAC_TESTS_SUPPORT_PROGRAM_RUN_H
