// SPDX-License-Identifier: MIT
// The four parts of a pair of values, as the tests, the fuzzer and the
// benchmarks hand them to one operation.
#ifndef RAC_MODEL_OPERANDS_H
#define RAC_MODEL_OPERANDS_H

#include <ostream>

// The parts of two values a = aSz/aN and b = bSz/bN, as one operation takes
// them.
struct Operands {
  int aSz, aN, bSz, bN;
};

inline std::ostream& operator<<(std::ostream& out, const Operands& o) {
  return out << o.aSz << "/" << o.aN << " and " << o.bSz << "/" << o.bN;
}

#endif  // RAC_MODEL_OPERANDS_H
