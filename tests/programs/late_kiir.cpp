// SPDX-License-Identifier: MIT
// Calls Kiir from the destructor of a static object that is made before any
// std::ios_base::Init object of this program, in a file that does not
// include <iostream>, with std::cout freed from stdio in main. Linked before
// the library, the destructor runs after std::cout's last flush at exit, and
// its unflushed bracketed line must not be lost. It must print "(1/2)", "3"
// and "(3/4)".
#include <ios>

#include "Rac.h"

namespace {

struct PrintsLate {
  PrintsLate() = default;
  ~PrintsLate() {
    Rac(3, 1).Kiir();
    Rac(3, 4).Kiir();
  }
  PrintsLate(const PrintsLate&) = delete;
  PrintsLate& operator=(const PrintsLate&) = delete;
};

const PrintsLate printer{};

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  Rac(1, 2).Kiir();
  return 0;
}
