// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>
#include <type_traits>

#include "case_table.h"
#include "outcome_text.h"

// A plain value of two ints, copied and assigned member by member.
static_assert(std::is_trivially_copyable<Rac>::value, "Rac is a plain value");
static_assert(sizeof(Rac) == 2 * sizeof(int), "Rac holds exactly sz and n");

TEST(Construction, DefaultIsZeroOverOne) {
  EXPECT_EQ(printed(Rac()), "0\n");
  // 0 over 1 takes part in arithmetic as such: 0 * 4 + 1 * 1 over 1 * 4.
  EXPECT_EQ(printed(Rac() + Rac(1, 4)), "(1/4)\n");
  EXPECT_EQ(printed(Rac() + Rac()), "0\n");
}

// Stores exactly what it is given, and raises NullaNevezo for a zero
// denominator (tested first) and Tulcsordulas for -2147483648, which no int
// can negate.
TEST(Construction, StoresItsPartsAsGivenOrRaises) {
  const ValueRow rows[] = {
      {10, 10, "(10/10)\n"},
      {0, 5, "(0/5)\n"},
      {1, -2, "(1/-2)\n"},
      {3, -1, "(3/-1)\n"},
      {-3, 1, "-3\n"},
      {0, -1, "(0/-1)\n"},
      {INT_MAX, -INT_MAX, "(2147483647/-2147483647)\n"},
      {-INT_MAX, 1, "-2147483647\n"},
      {5, 0, "raises NullaNevezo"},
      {0, 0, "raises NullaNevezo"},
      {INT_MIN, 0, "raises NullaNevezo"},  // the zero test comes first
      {INT_MIN, 1, "raises Tulcsordulas"},
      {1, INT_MIN, "raises Tulcsordulas"},
      {INT_MIN, INT_MIN, "raises Tulcsordulas"},
  };
  forEachRow(rows, [](const ValueRow& row) { EXPECT_EQ(constructed(row.p, row.q), row.expected); });
}
