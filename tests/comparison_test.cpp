// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>

#include "case_table.h"
#include "outcome_text.h"

namespace {

// Both answers are held for each pair, because equal values must give "false" to both operators,
// which one answer could not tell from a plain "greater".
struct OrderRow {
  Operands operands;
  const char* less;     // a < b
  const char* greater;  // a > b
};

std::ostream& operator<<(std::ostream& out, const OrderRow& row) {
  return out << row.operands.aSz << "/" << row.operands.aN << " vs " << row.operands.bSz << "/"
             << row.operands.bN;
}

// Each outcome() call builds its own a and b, so the two operators are checked independently; a
// construction error would show as a mismatching text.
void expectOrder(const OrderRow& row) {
  EXPECT_EQ(outcome(row.operands, '<'), row.less);
  EXPECT_EQ(outcome(row.operands, '>'), row.greater);
}

}  // namespace

TEST(Comparison, GivesTheNumericOrder) {
  // Two negative denominators cancel out when cross-multiplying: for -1/-3 and -1/-2 the products
  // are 2 and 3, so "less" holds as for 1/3 and 1/2.
  const OrderRow rows[] = {
      {{1, 3, 1, 2}, "true", "false"},
      {{1, 2, 1, 3}, "false", "true"},
      {{1, 2, 2, 4}, "false", "false"},  // equal in other terms
      {{-1, -2, 1, 2}, "false", "false"},
      {{0, 1, 0, -7}, "false", "false"},
      {{-1, 2, 1, 2}, "true", "false"},
      {{-1, -3, -1, -2}, "true", "false"},  // both denominators negative
      {{10000, 10000, 10, 10}, "false", "false"},
  };
  forEachRow(rows, expectOrder);
}

TEST(Comparison, IsExactWhenExactlyOneDenominatorIsNegative) {
  // One negative denominator reverses the order of the cross products: 1/-2 against 0/1 gives 1 *
  // 1 = 1 and 0 * -2 = 0, yet -1/2 is the smaller.
  const OrderRow rows[] = {
      {{1, -2, 0, 1}, "true", "false"},
      {{0, 1, 1, -2}, "false", "true"},
      {{-1, 2, 1, -2}, "false", "false"},
      {{1, -3, -1, 2}, "false", "true"},  // -1/3 > -1/2
      {{INT_MAX, -1, -INT_MAX, 1}, "false", "false"},
      {{-INT_MAX, 1, 1, -INT_MAX}, "true", "false"},
  };
  forEachRow(rows, expectOrder);
}

// Cross products near 2^62 that differ by one: the order needs every bit.
TEST(Comparison, IsExactAtTheLimitsOfInt) {
  // Widened to 64 bits first, since these products would overflow int.
  const std::int64_t m = INT_MAX;
  ASSERT_EQ(m * (m - 2) - (m - 1) * (m - 1), -1);  // m/(m-1) < (m-1)/(m-2)
  // The third row negates the first through its denominators, so the answers swap.
  const OrderRow rows[] = {
      {{INT_MAX, INT_MAX - 1, INT_MAX - 1, INT_MAX - 2}, "true", "false"},
      {{INT_MAX - 1, INT_MAX - 2, INT_MAX, INT_MAX - 1}, "false", "true"},
      {{INT_MAX, -(INT_MAX - 1), INT_MAX - 1, -(INT_MAX - 2)}, "false", "true"},
      {{1, INT_MAX, 1, INT_MAX - 1}, "true", "false"},
      {{INT_MAX, 1, INT_MAX - 1, 1}, "false", "true"},
      {{-INT_MAX, INT_MAX, INT_MAX, -INT_MAX}, "false", "false"},
      {{-INT_MAX, 1, INT_MAX, 1}, "true", "false"},
  };
  forEachRow(rows, expectOrder);
}
