// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>

#include "case_table.h"
#include "exact_model.h"
#include "outcome_text.h"

namespace {

struct OperatorRow {
  Operands operands;
  char op;
  const char* expected;
};

std::ostream& operator<<(std::ostream& out, const OperatorRow& row) {
  return out << row.operands.aSz << "/" << row.operands.aN << " " << row.op << " "
             << row.operands.bSz << "/" << row.operands.bN;
}

void expectOutcome(const OperatorRow& row) {
  EXPECT_EQ(outcome(row.operands, row.op), row.expected);
}

}  // namespace

TEST(Arithmetic, ReducesByTheGreatestCommonDivisorAndKeepsTheFormulasSigns) {
  const OperatorRow rows[] = {
      {{1, 100, 1, 100}, '+', "(1/50)\n"},  // 200 over 10000
      {{99, 100, 1, 100}, '+', "1\n"},
      {{1, 2, 1, 2}, '-', "(0/4)\n"},  // a zero numerator stays unreduced
      {{0, 1, 3, 4}, '*', "(0/4)\n"},
      {{0, 1, 0, 1}, '+', "0\n"},
      {{256, 256, 256, 256}, '*', "1\n"},
      {{1, 2, -1, 3}, '/', "(3/-2)\n"},
      {{1, -2, 1, 2}, '*', "(1/-4)\n"},
      {{-1, -2, -1, -2}, '+', "1\n"},  // 4 over 4
      {{1, -1, 1, -1}, '*', "1\n"},    // -1 * -1 over -1 * -1 is 1 over 1
      {{-1, 1, -1, 1}, '*', "1\n"},
      {{3, 1, -1, 1}, '/', "(3/-1)\n"},  // only a denominator of 1 prints bare
      {{-6, 4, 1, 4}, '-', "(-7/4)\n"},  // -28 over 16
      {{2, 3, 4, 9}, '/', "(3/2)\n"},    // 18 over 12
      {{7, 1, 7, 1}, '-', "0\n"},        // 0 over 1
  };
  forEachRow(rows, expectOutcome);
}

TEST(Arithmetic, DivisionByZeroRaisesNullaNevezo) {
  const OperatorRow rows[] = {
      {{1, 2, 0, 1}, '/', "raises NullaNevezo"},
      {{0, 1, 0, 7}, '/', "raises NullaNevezo"},
      {{INT_MAX, 1, 0, -1}, '/', "raises NullaNevezo"},
  };
  forEachRow(rows, expectOutcome);
}

TEST(Arithmetic, ResultsOutsideTheIntRangeRaiseTulcsordulas) {
  const OperatorRow rows[] = {
      {{INT_MAX, 1, 1, 1}, '+', "raises Tulcsordulas"},
      {{-INT_MAX, 1, 1, 1}, '-', "raises Tulcsordulas"},  // -2147483648 over 1
      {{INT_MAX, 1, INT_MAX, 1}, '*', "raises Tulcsordulas"},
      {{1, INT_MAX, 1, 2}, '*', "raises Tulcsordulas"},
      {{1, 2, INT_MAX, 1}, '/', "raises Tulcsordulas"},
      {{-INT_MAX, 1, -INT_MAX, -1}, '*', "raises Tulcsordulas"},
      // 0 over 2^32: the unreduced zero keeps a denominator that cannot fit.
      {{0, 65536, 0, 65536}, '*', "raises Tulcsordulas"},
  };
  forEachRow(rows, expectOutcome);
}

// Each of these forms a numerator or denominator beyond 32 bits before it
// reduces into range; the first check proves that the 32-bit formula would
// overflow.
TEST(Arithmetic, WideIntermediatesReduceExactly) {
  const OperatorRow rows[] = {
      {{65536, 65536, 65536, 65536}, '*', "1\n"},
      {{INT_MAX, INT_MAX, INT_MAX, INT_MAX}, '*', "1\n"},
      {{INT_MAX, 2, INT_MAX, 2}, '+', "2147483647\n"},
      {{-INT_MAX, 3, INT_MAX, 6}, '-', "(-2147483647/2)\n"},
      {{INT_MAX, 65536, INT_MAX, 65536}, '/', "1\n"},
      {{-INT_MAX, INT_MAX, INT_MAX, -INT_MAX}, '+', "(2/-1)\n"},
      // The odd parts of the sum and the denominator add up past 2^63.
      {{INT_MAX, INT_MAX, 1800000000, 1800000003}, '+', "(1200000001/600000001)\n"},
      // The gcd's first step leaves 2^32 + 1 = 641 * 6700417, whose low half
      // alone is 1: a test of 1 by halves must read both.
      {{13400835, 1, 641, 641}, '*', "13400835\n"},
  };
  forEachRow(rows, [](const OperatorRow& row) {
    const exact_model::Fraction formed = exact_model::formed(row.operands, row.op);
    ASSERT_GT(std::max(formed.sz.magnitude, formed.n.magnitude), exact_model::kLargestPart);
    expectOutcome(row);
  });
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
