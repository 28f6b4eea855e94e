// SPDX-License-Identifier: MIT
// Runs every construction, operator, lnko and flush on seeded random operands
// and compares each outcome with the exact 128-bit model.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>

#include "model_check.h"

namespace {

// Draws parts from ranges of every scale, both signs, the limits of int, and
// multiples of one shared factor, so that results both fit after a large
// reduction and overflow.
class PartSource {
 public:
  explicit PartSource(std::uint64_t seed) : random_(seed) {}

  void newSharedFactor() { shared_ = draw(1, 1 << 20); }

  int next() {
    switch (draw(0, 5)) {
      case 0:
        return draw(-20, 20);
      case 1:
        return draw(-32767, 32767);
      case 2:
        return draw(-2000000, 2000000);
      case 3:
        return draw(INT_MIN, INT_MAX);
      case 4: {
        static const int kLimits[] = {0,        1,       -1,          2,     INT_MAX,
                                      -INT_MAX, INT_MIN, INT_MAX - 1, 65536, -65536};
        return kLimits[draw(0, 9)];
      }
      default:
        return draw(-2047, 2047) * shared_;
    }
  }

 private:
  int draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  std::mt19937_64 random_;
  int shared_ = 1;
};

}  // namespace

TEST(Differential, EveryOperationMatchesTheWideModel) {
  PartSource parts(0x5eed2026);
  for (int k = 0; k < 100000; ++k) {
    parts.newSharedFactor();
    const Operands operands{parts.next(), parts.next(), parts.next(), parts.next()};
    ASSERT_EQ(model_check::firstMismatch(operands), "");
  }
}
