// SPDX-License-Identifier: MIT
// Runs the fuzz target once on each file named on the command line, or on
// every file in a named directory, for builds without libFuzzer. A path that
// cannot be read fails the run with its name, so that a missing corpus never
// passes for a replayed one.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Replays one file; false when it cannot be read.
bool replayFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return false;
  }
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
  if (in.bad()) {
    return false;
  }
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  return true;
}

// Replays the file at path, or every file in the directory at path, and
// counts them; names what it cannot read and returns false then.
bool replayPath(const std::filesystem::path& path, int& replayed) {
  std::error_code error;
  if (!std::filesystem::is_directory(path, error)) {
    if (!std::filesystem::is_regular_file(path, error) || !replayFile(path)) {
      std::cerr << "cannot read " << path << "\n";
      return false;
    }
    ++replayed;
    return true;
  }
  std::filesystem::directory_iterator entries(path, error);
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    if (!replayPath(entries->path(), replayed)) {
      return false;
    }
  }
  if (error) {
    std::cerr << "cannot read " << path << ": " << error.message() << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int replayed = 0;
  for (int k = 1; k < argc; ++k) {
    if (!replayPath(argv[k], replayed)) {
      return 1;
    }
  }
  std::cout << "replayed " << replayed << " inputs\n";
  return replayed > 0 ? 0 : 1;
}
