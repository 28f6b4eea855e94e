// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "Rac.h"

// The values are part of the ABI, yet abi/check cannot see them: no exported
// function takes or returns a Kivetel. This test is their guard.
TEST(Kivetel, EnumeratorsKeepTheirValues) {
  EXPECT_EQ(static_cast<int>(Rac::NullaNevezo), 0);
  EXPECT_EQ(static_cast<int>(Rac::Tulcsordulas), 1);
}
