// SPDX-License-Identifier: MIT
// Runs the built rac-demo as a user would and checks everything it does.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "program_run.h"

// The golden file holds the lines; on Windows each ends in "\r\n".
TEST(Demo, PrintsTheHundredthsByteForByteWhateverItIsGiven) {
  const std::string golden = asConsoleText(fileContents(RAC_DEMO_GOLDEN));
  ASSERT_FALSE(golden.empty());
  // Arguments and input change nothing.
  const std::string tails[] = {
      kNoInput,
      "7 --help '1/0' < " + shellQuoted(RAC_DEMO_GOLDEN),
  };
  for (const std::string& tail : tails) {
    SCOPED_TRACE(tail);
    const ProgramRun run = runProgram(RAC_DEMO_PATH, tail);
    EXPECT_EQ(run.output, golden);
    EXPECT_TRUE(run.exitedWith(0)) << "status " << run.status;
  }
}

TEST(Demo, ReportsALostWriteAsFailure) {
  if (!std::ifstream("/dev/full")) {
    GTEST_SKIP() << "no /dev/full here";
  }
  const ProgramRun run = runProgram(RAC_DEMO_PATH, "> /dev/full");
  EXPECT_FALSE(run.exitedWith(0)) << "status " << run.status;
  EXPECT_NE(run.status, -1);
}
