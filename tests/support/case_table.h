// SPDX-License-Identifier: MIT
// Runs the rows of a test's case table through one check, each row named in
// the messages of its failures (rows print themselves with operator<<).
#ifndef RAC_TESTS_SUPPORT_CASE_TABLE_H
#define RAC_TESTS_SUPPORT_CASE_TABLE_H

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>

// A row naming one value, Rac(p, q), and what is expected of it.
struct ValueRow {
  int p, q;
  const char* expected;
};

inline std::ostream& operator<<(std::ostream& out, const ValueRow& row) {
  return out << "Rac(" << row.p << ", " << row.q << ")";
}

template <class Row, std::size_t kRows, class Check>
void forEachRow(const Row (&rows)[kRows], Check check) {
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row);
    check(row);
  }
}

#endif  // RAC_TESTS_SUPPORT_CASE_TABLE_H
