// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <random>

#include "case_table.h"
#include "outcome_text.h"

namespace {

// lnko's definition, computed as written: the magnitudes, 1 when either is
// 0, then repeated subtraction until the two agree; lnko must give the same
// answer far faster. Repeated subtraction takes passes that grow with the
// ratio of the values, so it serves only on the small values here, and the
// exact model (model/exact_model.h), which must answer for any int, takes
// Euclid's remainders instead.
int subtractionGcd(int a, int b) {
  a = a < 0 ? -a : a;
  b = b < 0 ? -b : b;
  if (a == 0 || b == 0) {
    return 1;
  }
  while (a != b) {
    if (a > b) {
      a -= b;
    }
    if (b > a) {
      b -= a;
    }
  }
  return a;
}

struct LnkoRow {
  int a, b;
  const char* expected;
};

std::ostream& operator<<(std::ostream& out, const LnkoRow& row) {
  return out << "lnko(" << row.a << ", " << row.b << ")";
}

}  // namespace

TEST(Lnko, MatchesRepeatedSubtractionOnBoundedInputs) {
  for (int a = -60; a <= 60; ++a) {
    for (int b = -60; b <= 60; ++b) {
      ASSERT_EQ(lnko(a, b), subtractionGcd(a, b)) << a << ", " << b;
    }
  }
  std::mt19937 random(20261220);
  std::uniform_int_distribution<int> small(-3000, 3000);
  std::uniform_int_distribution<int> factor(1, 700);
  for (int k = 0; k < 20000; ++k) {
    const int g = factor(random);  // a shared factor makes large divisors common
    const int a = small(random) * g;
    const int b = small(random) * g;
    ASSERT_EQ(lnko(a, b), subtractionGcd(a, b)) << a << ", " << b;
  }
}

TEST(Lnko, AnswersEveryIntIncludingTheExtremes) {
  const LnkoRow rows[] = {
      {0, 7, "1"},
      {7, 0, "1"},
      {0, 0, "1"},
      {-12, 18, "6"},
      {7, 7, "7"},
      {65536, 65536, "65536"},
      {1, INT_MAX, "1"},
      {INT_MAX, INT_MAX, "2147483647"},
      {-INT_MAX, INT_MAX, "2147483647"},
      {1836311903, 1134903170, "1"},  // neighbouring Fibonacci numbers
      {INT_MIN, 6, "2"},
      {INT_MIN, 0, "1"},
      {INT_MIN, INT_MAX, "1"},
      {INT_MIN, 1 << 30, "1073741824"},
      {-(1 << 30), INT_MIN, "1073741824"},
      {INT_MIN, INT_MIN, "raises Tulcsordulas"},  // 2^31 has no int form
  };
  forEachRow(rows, [](const LnkoRow& row) { EXPECT_EQ(lnkoOutcome(row.a, row.b), row.expected); });
}
