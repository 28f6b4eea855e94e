// SPDX-License-Identifier: MIT
// Runs the model check of model_check.h on seeded random operands: every
// construction and operator, lnko on each pair of parts, and Kiir's flushes.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>

#include "model_check.h"

namespace {

// Draws parts from ranges of every scale, both signs, the limits of int, and
// multiples of one shared factor, so that results both fit after a large
// reduction and overflow. One set in kExtremeShare has every part extreme,
// so that cross products come near 2^62 and their sums near 2^63, and is
// shaped so that many of those results still reduce into range.
class PartSource {
 public:
  static constexpr int kExtremeShare = 8;

  explicit PartSource(std::uint64_t seed) : random_(seed) {}

  Operands nextOperands() {
    shared_ = draw(1, 1 << 20);
    if (draw(1, kExtremeShare) == 1) {
      return extremeOperands();
    }
    return {next(), next(), next(), next()};
  }

 private:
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

  // A magnitude within a few units of 2147483647, or at least 2^30, with
  // either sign.
  int extreme() {
    const int magnitude = draw(0, 1) == 0 ? INT_MAX - draw(0, 4) : draw(1 << 30, INT_MAX);
    return draw(0, 1) == 0 ? magnitude : -magnitude;
  }

  // a: two extreme parts, or 1 or -1 held in extreme terms (g over g); b:
  // two extreme parts that share a small odd factor. The shared factors
  // let a result formed near 2^63 reduce back into range.
  Operands extremeOperands() {
    int aSz = extreme();
    int aN = extreme();
    if (draw(0, 1) == 0) {
      aN = draw(0, 1) == 0 ? aSz : -aSz;
    }
    const int factor = 2 * draw(0, 31) + 1;
    return {aSz, aN, extreme() / factor * factor, extreme() / factor * factor};
  }

  int draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  std::mt19937_64 random_;
  int shared_ = 1;
};

}  // namespace

// The operand sets, checked in slices that are tests of their own, so that
// ctest runs them side by side. Each slice draws the sets from the start of
// the one seeded sequence and checks its own consecutive share.
constexpr int kOperandSets = 100000;
constexpr int kSlices = 4;
static_assert(kOperandSets % kSlices == 0, "every slice holds as many sets");

class Differential : public ::testing::TestWithParam<int> {};

TEST_P(Differential, EveryOperationMatchesTheExactModel) {
  const int first = GetParam() * (kOperandSets / kSlices);
  const int end = first + kOperandSets / kSlices;
  PartSource parts(0x5eed2026);
  for (int k = 0; k < end; ++k) {
    const Operands operands = parts.nextOperands();
    if (k >= first) {
      ASSERT_EQ(model_check::firstMismatch(operands), "") << "operand set " << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Slices, Differential, ::testing::Range(0, kSlices));
