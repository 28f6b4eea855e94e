// SPDX-License-Identifier: MIT
// Prints a greeting and then the hundredths from 0 up to 99/100, each in
// lowest terms, one per line.
#include <cstdlib>
#include <iostream>

#include "Rac.h"

int main() {
  Rac n(10, 10);  // exclusive upper bound, held unreduced as 10 over 10
  Rac b(1, 100);  // step
  std::cout << "Hello world!" << std::endl;
  Rac i;
  while (i < n) {
    i.Kiir();
    i = i + b;
  }
  // A full disk or a closed pipe must not pass for a complete run.
  std::cout.flush();
  return std::cout ? EXIT_SUCCESS : EXIT_FAILURE;
}
