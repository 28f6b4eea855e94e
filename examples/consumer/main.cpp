// SPDX-License-Identifier: MIT
// Uses Rac and lnko from outside the project.
#include <iostream>

#include "Rac.h"

int main() {
  Rac half(1, 2);
  Rac third(1, 3);
  (half + third).Kiir();      // (5/6)
  (half * Rac(2, 1)).Kiir();  // 2 over 2, reduced to 1
  std::cout << lnko(-12, 18) << '\n';
  try {
    Rac(1, 0).Kiir();
  } catch (Rac::Kivetel k) {
    std::cout << "Kivetel " << k << '\n';
  }
  return 0;
}
