// SPDX-License-Identifier: MIT
// The second file of the two-file program: it includes Rac.h in the
// header-only build too, so that each of Rac's functions is defined in both
// objects.
#include "second.h"

#include <iostream>

#include "Rac.h"

void printFromSecondFile() {
  Rac half(1, 2);
  Rac third(1, 3);
  (half - third).Kiir();  // (1/6)
  (half / third).Kiir();  // (3/2)
  std::cout << lnko(-12, 18) << ' ' << (half > third) << '\n';
}

const std::mutex* kiirLockOfSecondFile() { return &rac_detail::kiirLock(); }
