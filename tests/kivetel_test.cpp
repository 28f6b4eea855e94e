// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "Rac.h"

// The values are part of the ABI. .ci/checks/abi compares them in a shared
// build's debugging information; this test holds them in every build, on
// every platform.
TEST(Kivetel, EnumeratorsKeepTheirValues) {
  EXPECT_EQ(static_cast<int>(Rac::NullaNevezo), 0);
  EXPECT_EQ(static_cast<int>(Rac::Tulcsordulas), 1);
}
