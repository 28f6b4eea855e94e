// SPDX-License-Identifier: MIT
// An independent exact model of Rac in 128-bit integers, built from the
// definitions rather than from the library's code: the operators' formulas,
// reduction by the greatest common divisor (Euclid's remainders here), the
// range -2147483647 ... 2147483647 for every stored part, and the numeric
// order of two fractions. Its answers are texts in the form of rac_outcome.h.
#ifndef RAC_TESTS_WIDE_REFERENCE_H
#define RAC_TESTS_WIDE_REFERENCE_H

#include <string>

namespace wide_reference {

// __extension__ keeps -Wpedantic quiet about __int128; it applies to typedef only.
__extension__ typedef __int128 Int128;  // NOLINT(modernize-use-using)

constexpr Int128 kLargestPart = 2147483647;

inline Int128 absolute(Int128 x) { return x < 0 ? -x : x; }

inline bool fits(Int128 x) { return absolute(x) <= kLargestPart; }

inline std::string decimal(Int128 x) {
  // Every value printed here fits in 64 bits.
  return std::to_string(static_cast<long long>(x));
}

inline std::string printed(Int128 sz, Int128 n) {
  return n == 1 ? decimal(sz) + "\n" : "(" + decimal(sz) + "/" + decimal(n) + ")\n";
}

inline Int128 gcdOrOne(Int128 a, Int128 b) {
  a = absolute(a);
  b = absolute(b);
  if (a == 0 || b == 0) {
    return 1;
  }
  while (b != 0) {
    const Int128 r = a % b;
    a = b;
    b = r;
  }
  return a;
}

inline std::string constructed(Int128 p, Int128 q) {
  if (q == 0) {
    return "raises NullaNevezo";
  }
  if (!fits(p) || !fits(q)) {
    return "raises Tulcsordulas";
  }
  return printed(p, q);
}

inline std::string lnkoOutcome(Int128 a, Int128 b) {
  const Int128 g = gcdOrOne(a, b);
  return g > kLargestPart ? "raises Tulcsordulas" : decimal(g);
}

// a = aSz/aN op b = bSz/bN, with construction's errors first.
inline std::string outcome(Int128 aSz, Int128 aN, char op, Int128 bSz, Int128 bN) {
  for (const std::string& made : {constructed(aSz, aN), constructed(bSz, bN)}) {
    if (made.rfind("raises", 0) == 0) {
      return made;
    }
  }
  if (op == '<' || op == '>') {
    // a - b = (aSz * bN - bSz * aN) / (aN * bN); its sign is the order.
    const Int128 sign = (aSz * bN - bSz * aN) * (aN * bN);
    return (op == '<' ? sign < 0 : sign > 0) ? "true" : "false";
  }
  Int128 sz = 0;
  Int128 n = 0;
  switch (op) {
    case '+':
      sz = aSz * bN + bSz * aN;
      n = aN * bN;
      break;
    case '-':
      sz = aSz * bN - bSz * aN;
      n = aN * bN;
      break;
    case '*':
      sz = aSz * bSz;
      n = aN * bN;
      break;
    case '/':
      if (bSz == 0) {
        return "raises NullaNevezo";
      }
      sz = aSz * bN;
      n = aN * bSz;
      break;
    default:
      return std::string("no operator ") + op;
  }
  const Int128 c = gcdOrOne(sz, n);
  sz /= c;
  n /= c;
  if (!fits(sz) || !fits(n)) {
    return "raises Tulcsordulas";
  }
  return printed(sz, n);
}

}  // namespace wide_reference

#endif  // RAC_TESTS_WIDE_REFERENCE_H
