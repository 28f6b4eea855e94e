// SPDX-License-Identifier: MIT
// Runs small programs that use Kiir where a plain test cannot: before main
// and after it, and from several threads at once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kiir_threads.h"
#include "program_run.h"

// Kiir from static initializers and destructors, before main and after it,
// in one program per case.
TEST(Kiir, PrintsFromStaticInitializersAndDestructors) {
  const struct {
    const char* program;
    const char* expected;
  } cases[] = {
      {RAC_EARLY_KIIR_PATH, "(1/2)\n3\n"},
      // A static destructor that runs after std::cout's last flush at exit,
      // with std::cout freed from stdio: the bracketed line, which Kiir does
      // not flush, comes out too.
      {RAC_LATE_KIIR_PATH, "(1/2)\n3\n(3/4)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    const ProgramRun run = runProgram(c.program, "");
    EXPECT_EQ(run.output, asConsoleText(c.expected));
    EXPECT_TRUE(run.exitedWith(0)) << "status " << run.status;
  }
}

namespace {

// The lines of a program's text, each without its line end ("\n", or
// "\r\n" on Windows); text after the last line end is a line of its own.
std::vector<std::string> linesOf(const std::string& text) {
  const std::string end = asConsoleText("\n");
  std::vector<std::string> lines;
  std::size_t first = 0;
  for (std::size_t found = 0; (found = text.find(end, first)) != std::string::npos;
       first = found + end.size()) {
    lines.push_back(text.substr(first, found - first));
  }
  if (first != text.size()) {
    lines.push_back(text.substr(first));
  }
  return lines;
}

// A new empty file in GoogleTest's temporary folder, its name made unique
// by mkstemp (which creates it), removed when the object ends: two test runs
// at once, sharing that folder, never write to one file. path() is empty
// when no file could be made.
class ScratchFile {
 public:
  explicit ScratchFile(const std::string& stem) {
    std::string name = ::testing::TempDir() + stem + "-XXXXXX";
    const int descriptor = mkstemp(name.data());
    if (descriptor != -1) {
      close(descriptor);
      path_ = name;
    }
  }
  ~ScratchFile() {
    if (!path_.empty()) {
      std::remove(path_.c_str());
    }
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  [[nodiscard]] const std::string& path() const { return path_; }

 private:
  std::string path_;
};

std::vector<std::string> expectedThreadLines() {
  std::vector<std::string> lines;
  for (int t = 0; t < kiir_threads::kThreads; ++t) {
    for (int k = 0; k < kiir_threads::kValues; ++k) {
      lines.push_back(std::to_string(k));
      lines.push_back("(" + std::to_string(k) + "/" + std::to_string(t + 2) + ")");
    }
  }
  return lines;
}

}  // namespace

// Every line whole and each exactly as often as it was printed: a torn line
// or a lost one shows as a difference. Kiir serialises its writes, so this
// holds also once std::cout is freed from stdio, whose own lock no longer
// guards a line. A race on the stream fails the run under ThreadSanitizer.
TEST(Kiir, WritesWholeLinesFromSeveralThreads) {
  for (const char* mode : {"", kiir_threads::kUnsynchronised}) {
    SCOPED_TRACE(*mode == '\0' ? "std::cout synchronised with stdio" : mode);
    const ScratchFile file("rac-kiir-threads");
    ASSERT_FALSE(file.path().empty()) << "no file could be made in " << ::testing::TempDir();
    const ProgramRun run =
        runProgram(RAC_KIIR_THREADS_PATH, std::string(mode) + " > " + shellQuoted(file.path()));
    ASSERT_TRUE(run.exitedWith(0)) << "status " << run.status;
    const std::string text = fileContents(file.path());
    ASSERT_FALSE(text.empty());
    std::vector<std::string> lines = linesOf(text);
    std::vector<std::string> expected = expectedThreadLines();
    EXPECT_EQ(text.back(), '\n');
    std::sort(lines.begin(), lines.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_TRUE(lines == expected) << lines.size() << " lines, " << expected.size() << " expected";
  }
}

// Every write fails, from several threads at once: the stream goes bad, and
// nothing else happens (the program checks the state, and its status says).
TEST(Kiir, FailsFromSeveralThreadsByTheStreamsStateAlone) {
  const ProgramRun run = runProgram(RAC_KIIR_THREADS_PATH, kiir_threads::kFailing);
  EXPECT_EQ(run.output, "");
  EXPECT_TRUE(run.exitedWith(0)) << "status " << run.status;
}
