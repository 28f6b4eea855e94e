// SPDX-License-Identifier: MIT
// Prints from several threads at once: thread t calls Kiir on Rac(k, 1) and
// Rac(k, t + 2) for k = 0 ... kValues - 1, so every line it writes is known
// and no two threads write the same bracketed line. A width is pending when
// the threads start, which the first call uses up. With the argument
// kUnsynchronised the program first calls std::ios::sync_with_stdio(false);
// with kFailing every write fails, and it exits with status 0 only when
// std::cout has gone bad.
#include "kiir_threads.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <thread>
#include <vector>

#include "Rac.h"
#include "refusing_buffer.h"

namespace {

void printFromThreads() {
  std::cout.width(12);
  std::vector<std::thread> threads;
  threads.reserve(kiir_threads::kThreads);
  for (int t = 0; t < kiir_threads::kThreads; ++t) {
    threads.emplace_back([t] {
      for (int k = 0; k < kiir_threads::kValues; ++k) {
        Rac(k, 1).Kiir();
        Rac(k, t + 2).Kiir();
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
}

bool isArgument(int argc, char** argv, const char* mode) {
  return argc > 1 && std::strcmp(argv[1], mode) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (isArgument(argc, argv, kiir_threads::kFailing)) {
    RefusingBuffer refusing;
    std::streambuf* const own = std::cout.rdbuf(&refusing);
    printFromThreads();
    const bool wentBad = std::cout.bad();
    std::cout.rdbuf(own);
    return wentBad ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  if (isArgument(argc, argv, kiir_threads::kUnsynchronised)) {
    std::ios::sync_with_stdio(false);
  }
  printFromThreads();
  return EXIT_SUCCESS;
}
