// SPDX-License-Identifier: MIT
// A program of two files that both include Rac.h in the header-only build
// and print with Kiir. It links, though both objects define every one of
// Rac's functions, and both files use one lock for Kiir: it prints "one
// lock" and returns 0, or "two locks" and returns 1.
#include <iostream>

#include "Rac.h"
#include "second.h"

int main() {
  try {
    Rac half(1, 2);
    Rac third(1, 3);
    (half + third).Kiir();  // (5/6)
    (half * third).Kiir();  // (1/6)
    std::cout << lnko(7, 21) << ' ' << (half < third) << '\n';
    printFromSecondFile();
  } catch (Rac::Kivetel k) {
    std::cout << "Kivetel " << k << '\n';
    return 1;
  }
  const bool oneLock = &rac_detail::kiirLock() == kiirLockOfSecondFile();
  std::cout << (oneLock ? "one lock" : "two locks") << '\n';
  return oneLock ? 0 : 1;
}
