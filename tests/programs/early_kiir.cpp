// SPDX-License-Identifier: MIT
// Calls Kiir from a static initializer and a static destructor of a file that
// does not include <iostream>, linked before the library, so that it runs
// before the library's own initialization of the standard streams and after
// their last flush at exit. It must print "(1/2)" and "3".
#include "Rac.h"

namespace {

struct PrintsEarlyAndLate {
  PrintsEarlyAndLate() { Rac(1, 2).Kiir(); }
  ~PrintsEarlyAndLate() { Rac(3, 1).Kiir(); }
  PrintsEarlyAndLate(const PrintsEarlyAndLate&) = delete;
  PrintsEarlyAndLate& operator=(const PrintsEarlyAndLate&) = delete;
};

const PrintsEarlyAndLate printer;

}  // namespace

int main() { return 0; }
