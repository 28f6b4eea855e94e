// SPDX-License-Identifier: MIT
// Prints from several threads at once: thread t calls Kiir on Rac(k, 1) and
// Rac(k, t + 2) for k = 0 ... kValues - 1, so every line it writes is known
// and no two threads write the same bracketed line.
#include "kiir_threads.h"

#include <thread>
#include <vector>

#include "Rac.h"

int main() {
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
  return 0;
}
