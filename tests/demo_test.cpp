// SPDX-License-Identifier: MIT
// Runs the built rac-demo as a user would and checks everything it does.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string fileContents(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

// Quotes a path for the shell, so that no character in it acts as syntax.
std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

struct DemoRun {
  std::string output;
  int status;
};

// Runs the demo with the given shell redirections and arguments.
DemoRun runDemo(const std::string& tail) {
  const std::string command = shellQuoted(RAC_DEMO_PATH) + " " + tail;
  DemoRun run{"", -1};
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

}  // namespace

TEST(Demo, PrintsTheHundredthsByteForByteWhateverItIsGiven) {
  const std::string golden = fileContents(RAC_DEMO_GOLDEN);
  ASSERT_FALSE(golden.empty());
  // Arguments and input change nothing.
  const std::string tails[] = {
      "< /dev/null",
      "7 --help '1/0' < " + shellQuoted(RAC_DEMO_GOLDEN),
  };
  for (const std::string& tail : tails) {
    SCOPED_TRACE(tail);
    const DemoRun run = runDemo(tail);
    EXPECT_EQ(run.output, golden);
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
  }
}

TEST(Demo, ReportsALostWriteAsFailure) {
  if (!std::ifstream("/dev/full")) {
    GTEST_SKIP() << "no /dev/full here";
  }
  const DemoRun run = runDemo("> /dev/full");
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_NE(WEXITSTATUS(run.status), 0);
}
