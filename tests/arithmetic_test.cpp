// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>

#include "rac_outcome.h"

namespace {

struct Case {
  int aSz, aN;
  char op;
  int bSz, bN;
  const char* expected;
};

void expectOutcomes(const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) {
    SCOPED_TRACE(::testing::Message()
                 << c->aSz << "/" << c->aN << " " << c->op << " " << c->bSz << "/" << c->bN);
    EXPECT_EQ(outcome(c->aSz, c->aN, c->op, c->bSz, c->bN), c->expected);
  }
}

}  // namespace

TEST(Arithmetic, ReducesByTheGreatestCommonDivisorAndKeepsTheFormulasSigns) {
  const Case cases[] = {
      {1, 100, '+', 1, 100, "(1/50)\n"},  // 200 over 10000
      {99, 100, '+', 1, 100, "1\n"},
      {1, 2, '-', 1, 2, "(0/4)\n"},  // a zero numerator stays unreduced
      {0, 1, '*', 3, 4, "(0/4)\n"},
      {0, 1, '+', 0, 1, "0\n"},
      {256, 256, '*', 256, 256, "1\n"},
      {1, 2, '/', -1, 3, "(3/-2)\n"},
      {1, -2, '*', 1, 2, "(1/-4)\n"},
      {-1, -2, '+', -1, -2, "1\n"},  // 4 over 4
      {1, -1, '*', 1, -1, "1\n"},    // -1 * -1 over -1 * -1 is 1 over 1
      {-1, 1, '*', -1, 1, "1\n"},
      {3, 1, '/', -1, 1, "(3/-1)\n"},  // only a denominator of 1 prints bare
      {-6, 4, '-', 1, 4, "(-7/4)\n"},  // -28 over 16
      {2, 3, '/', 4, 9, "(3/2)\n"},    // 18 over 12
      {7, 1, '-', 7, 1, "0\n"},        // 0 over 1
  };
  expectOutcomes(std::begin(cases), std::end(cases));
}

TEST(Arithmetic, DivisionByZeroRaisesNullaNevezo) {
  const Case cases[] = {
      {1, 2, '/', 0, 1, "raises NullaNevezo"},
      {0, 1, '/', 0, 7, "raises NullaNevezo"},
      {INT_MAX, 1, '/', 0, -1, "raises NullaNevezo"},
  };
  expectOutcomes(std::begin(cases), std::end(cases));
}

TEST(Arithmetic, ResultsOutsideTheIntRangeRaiseTulcsordulas) {
  const Case cases[] = {
      {INT_MAX, 1, '+', 1, 1, "raises Tulcsordulas"},
      {-INT_MAX, 1, '-', 1, 1, "raises Tulcsordulas"},  // -2147483648 over 1
      {INT_MAX, 1, '*', INT_MAX, 1, "raises Tulcsordulas"},
      {1, INT_MAX, '*', 1, 2, "raises Tulcsordulas"},
      {1, 2, '/', INT_MAX, 1, "raises Tulcsordulas"},
      {-INT_MAX, 1, '*', -INT_MAX, -1, "raises Tulcsordulas"},
      // 0 over 2^32: the unreduced zero keeps a denominator that cannot fit.
      {0, 65536, '*', 0, 65536, "raises Tulcsordulas"},
  };
  expectOutcomes(std::begin(cases), std::end(cases));
}

// Each of these forms a numerator or denominator beyond 32 bits before it
// reduces into range; the first check proves that the 32-bit table overflows.
TEST(Arithmetic, WideIntermediatesReduceExactly) {
  struct WideCase {
    Case c;
    std::int64_t formed;  // the part of the table that leaves 32 bits
  };
  const WideCase cases[] = {
      {{65536, 65536, '*', 65536, 65536, "1\n"}, std::int64_t{65536} * 65536},
      {{INT_MAX, INT_MAX, '*', INT_MAX, INT_MAX, "1\n"}, std::int64_t{INT_MAX} * INT_MAX},
      {{INT_MAX, 2, '+', INT_MAX, 2, "2147483647\n"},
       std::int64_t{INT_MAX} * 2 + std::int64_t{INT_MAX} * 2},
      {{-INT_MAX, 3, '-', INT_MAX, 6, "(-2147483647/2)\n"},
       std::int64_t{-INT_MAX} * 6 - std::int64_t{INT_MAX} * 3},
      {{INT_MAX, 65536, '/', INT_MAX, 65536, "1\n"}, std::int64_t{INT_MAX} * 65536},
      {{-INT_MAX, INT_MAX, '+', INT_MAX, -INT_MAX, "(2/-1)\n"},
       std::int64_t{-INT_MAX} * -INT_MAX + std::int64_t{INT_MAX} * INT_MAX},
  };
  for (const WideCase& w : cases) {
    SCOPED_TRACE(::testing::Message()
                 << w.c.aSz << "/" << w.c.aN << " " << w.c.op << " " << w.c.bSz << "/" << w.c.bN);
    ASSERT_GT(std::llabs(w.formed), std::int64_t{INT_MAX});
    EXPECT_EQ(outcome(w.c.aSz, w.c.aN, w.c.op, w.c.bSz, w.c.bN), w.c.expected);
  }
}

TEST(Arithmetic, LeavesItsOperandsUnchanged) {
  Rac a(2, 4);
  Rac b(3, 6);
  // Unreduced operands: every operator reduces its result, never them.
  EXPECT_EQ(printed(a + b), "1\n");
  EXPECT_EQ(printed(a - b), "(0/24)\n");
  EXPECT_EQ(printed(a * b), "(1/4)\n");
  EXPECT_EQ(printed(a / b), "1\n");
  EXPECT_EQ(printed(a), "(2/4)\n");
  EXPECT_EQ(printed(b), "(3/6)\n");
}
