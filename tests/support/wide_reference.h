// SPDX-License-Identifier: MIT
// An independent exact model of Rac in 128-bit integers, built from the
// definitions rather than from the library's code: the operators' formulas,
// reduction by the greatest common divisor (Euclid's remainders here), the
// range -2147483647 ... 2147483647 for every stored part, and the numeric
// order of two fractions. Its answers are texts in the form of rac_outcome.h.
#ifndef RAC_TESTS_SUPPORT_WIDE_REFERENCE_H
#define RAC_TESTS_SUPPORT_WIDE_REFERENCE_H

#include <string>

#include "rac_outcome.h"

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

// A numerator over a denominator, as the formulas form them.
struct Fraction {
  Int128 sz, n;
};

inline std::string printed(Fraction f) {
  return f.n == 1 ? decimal(f.sz) + "\n" : "(" + decimal(f.sz) + "/" + decimal(f.n) + ")\n";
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

// The unreduced result of a op b for an arithmetic operator, exactly.
inline Fraction formed(const Operands& o, char op) {
  const Int128 aSz = o.aSz;
  const Int128 aN = o.aN;
  const Int128 bSz = o.bSz;
  const Int128 bN = o.bN;
  switch (op) {
    case '+':
      return {aSz * bN + bSz * aN, aN * bN};
    case '-':
      return {aSz * bN - bSz * aN, aN * bN};
    case '*':
      return {aSz * bSz, aN * bN};
    default:  // '/'
      return {aSz * bN, aN * bSz};
  }
}

// The error that Rac(p, q) raises, or "" when it makes a value.
inline std::string constructionError(Int128 p, Int128 q) {
  if (q == 0) {
    return raised(Rac::NullaNevezo);
  }
  if (!fits(p) || !fits(q)) {
    return raised(Rac::Tulcsordulas);
  }
  return "";
}

inline std::string constructed(Int128 p, Int128 q) {
  const std::string error = constructionError(p, q);
  return error.empty() ? printed({p, q}) : error;
}

// Kiir flushes once for a bare integer (a denominator of 1), never for a
// bracketed form.
inline std::string kiirFlushes(Int128 p, Int128 q) {
  const std::string error = constructionError(p, q);
  return !error.empty() ? error : q == 1 ? "1" : "0";
}

inline std::string lnkoOutcome(Int128 a, Int128 b) {
  const Int128 g = gcdOrOne(a, b);
  return g > kLargestPart ? raised(Rac::Tulcsordulas) : decimal(g);
}

// a op b, with construction's errors first.
inline std::string outcome(const Operands& o, char op) {
  for (const std::string& error :
       {constructionError(o.aSz, o.aN), constructionError(o.bSz, o.bN)}) {
    if (!error.empty()) {
      return error;
    }
  }
  if (op == '<' || op == '>') {
    // a - b = (aSz * bN - bSz * aN) / (aN * bN); its sign is the order.
    const Fraction difference = formed(o, '-');
    const Int128 sign = difference.sz * difference.n;
    return (op == '<' ? sign < 0 : sign > 0) ? "true" : "false";
  }
  if (op == '/' && o.bSz == 0) {
    return raised(Rac::NullaNevezo);
  }
  const Fraction f = formed(o, op);
  const Int128 c = gcdOrOne(f.sz, f.n);
  if (!fits(f.sz / c) || !fits(f.n / c)) {
    return raised(Rac::Tulcsordulas);
  }
  return printed({f.sz / c, f.n / c});
}

}  // namespace wide_reference

#endif  // RAC_TESTS_SUPPORT_WIDE_REFERENCE_H
