// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "Rac.h"

TEST(Kivetel, EnumeratorsKeepTheirValues) {
  EXPECT_EQ(static_cast<int>(Rac::NullaNevezo), 0);
  EXPECT_EQ(static_cast<int>(Rac::Tulcsordulas), 1);
}
