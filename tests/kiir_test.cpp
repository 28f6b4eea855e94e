/*
 * Checks Kiir's text and flush count, both read from a CoutCapture that replaces std::cout's
 * buffer while it lives.
 */
#include <gtest/gtest.h>

#include <climits>

#include "rac_outcome.h"

TEST(Kiir, PrintsABareIntegerAndFlushes) {
  CoutCapture capture;
  Rac(-42, 1).Kiir();
  EXPECT_EQ(capture.text(), "-42\n");
  EXPECT_EQ(capture.flushes(), 1);
}

TEST(Kiir, PrintsAnyOtherDenominatorBracketedWithoutFlushing) {
  struct Case {
    int p, q;
    const char* expected;
  };
  // Construction keeps signs and factors as given: 3/-1 does not become -3, nor 0/4 become 0.
  const Case cases[] = {
      {3, -1, "(3/-1)\n"},
      {3, -2, "(3/-2)\n"},
      {-1, 100, "(-1/100)\n"},
      {0, 4, "(0/4)\n"},
      {-INT_MAX, INT_MAX, "(-2147483647/2147483647)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Rac(" << c.p << ", " << c.q << ")");
    CoutCapture capture;
    Rac(c.p, c.q).Kiir();
    EXPECT_EQ(capture.text(), c.expected);
    EXPECT_EQ(capture.flushes(), 0);
  }
}

TEST(Kiir, WritesOneLinePerCall) {
  CoutCapture capture;
  Rac(1, 2).Kiir();
  Rac(7, 1).Kiir();
  Rac(0, 3).Kiir();
  EXPECT_EQ(capture.text(), "(1/2)\n7\n(0/3)\n");
  // Only the bare 7 flushes; the bracketed lines before and after it add nothing.
  EXPECT_EQ(capture.flushes(), 1);
}
