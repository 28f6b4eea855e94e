// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "rac_outcome.h"

namespace {

struct Order {
  int aSz, aN, bSz, bN;
  const char* less;     // a < b
  const char* greater;  // a > b
};

void expectOrders(const Order* begin, const Order* end) {
  for (const Order* o = begin; o != end; ++o) {
    SCOPED_TRACE(::testing::Message()
                 << o->aSz << "/" << o->aN << " vs " << o->bSz << "/" << o->bN);
    EXPECT_EQ(outcome(o->aSz, o->aN, '<', o->bSz, o->bN), o->less);
    EXPECT_EQ(outcome(o->aSz, o->aN, '>', o->bSz, o->bN), o->greater);
  }
}

}  // namespace

TEST(Comparison, GivesTheNumericOrder) {
  const Order orders[] = {
      {1, 3, 1, 2, "true", "false"},
      {1, 2, 1, 3, "false", "true"},
      {1, 2, 2, 4, "false", "false"},  // equal in other terms
      {-1, -2, 1, 2, "false", "false"},
      {0, 1, 0, -7, "false", "false"},
      {-1, 2, 1, 2, "true", "false"},
      {-1, -3, -1, -2, "true", "false"},  // both denominators negative
      {10000, 10000, 10, 10, "false", "false"},
  };
  expectOrders(std::begin(orders), std::end(orders));
}

TEST(Comparison, IsExactWhenExactlyOneDenominatorIsNegative) {
  const Order orders[] = {
      {1, -2, 0, 1, "true", "false"},
      {0, 1, 1, -2, "false", "true"},
      {-1, 2, 1, -2, "false", "false"},
      {1, -3, -1, 2, "false", "true"},  // -1/3 > -1/2
      {INT_MAX, -1, -INT_MAX, 1, "false", "false"},
      {-INT_MAX, 1, 1, -INT_MAX, "true", "false"},
  };
  expectOrders(std::begin(orders), std::end(orders));
}

// Cross products near 2^62 that differ by one: the order needs every bit.
TEST(Comparison, IsExactAtTheLimitsOfInt) {
  const std::int64_t m = INT_MAX;
  ASSERT_EQ(m * (m - 2) - (m - 1) * (m - 1), -1);  // m/(m-1) < (m-1)/(m-2)
  const Order orders[] = {
      {INT_MAX, INT_MAX - 1, INT_MAX - 1, INT_MAX - 2, "true", "false"},
      {INT_MAX - 1, INT_MAX - 2, INT_MAX, INT_MAX - 1, "false", "true"},
      {INT_MAX, -(INT_MAX - 1), INT_MAX - 1, -(INT_MAX - 2), "false", "true"},
      {1, INT_MAX, 1, INT_MAX - 1, "true", "false"},
      {INT_MAX, 1, INT_MAX - 1, 1, "false", "true"},
      {-INT_MAX, INT_MAX, INT_MAX, -INT_MAX, "false", "false"},
      {-INT_MAX, 1, INT_MAX, 1, "true", "false"},
  };
  expectOrders(std::begin(orders), std::end(orders));
}
