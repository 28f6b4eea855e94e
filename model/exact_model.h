// SPDX-License-Identifier: MIT
// An independent exact model of Rac, built from the definitions rather than
// from the library's code: the operators' formulas, reduction by the greatest
// common divisor (Euclid's remainders here), the range -2147483647 ...
// 2147483647 for every stored part, and the numeric order of two fractions.
// Its answers are texts in the form of outcome_text.h.
//
// Its integers are a sign and a 64-bit magnitude, which holds every value
// the model forms exactly: a product of two parts is at most 2^62 in
// magnitude, a sum or difference of two products at most 2^63. Plain C++ on
// every target, 32-bit ones among them.
#ifndef RAC_MODEL_EXACT_MODEL_H
#define RAC_MODEL_EXACT_MODEL_H

#include <cstdint>
#include <string>

#include "outcome_text.h"

namespace exact_model {

constexpr std::uint64_t kLargestPart = 2147483647;

// An exact integer: its sign and its magnitude. Zero is never negative.
struct Exact {
  bool negative;
  std::uint64_t magnitude;
};

inline Exact exact(bool negative, std::uint64_t magnitude) {
  return {negative && magnitude != 0, magnitude};
}

inline std::uint64_t magnitudeOf(int x) {
  return x < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(std::int64_t{x})
               : static_cast<std::uint64_t>(x);
}

inline Exact exact(int x) { return exact(x < 0, magnitudeOf(x)); }

inline Exact product(int x, int y) {
  return exact((x < 0) != (y < 0), magnitudeOf(x) * magnitudeOf(y));
}

// x + y, or x - y when subtract is true.
inline Exact sum(Exact x, Exact y, bool subtract = false) {
  y.negative = y.negative != subtract;
  if (x.negative == y.negative) {
    return exact(x.negative, x.magnitude + y.magnitude);
  }
  return x.magnitude >= y.magnitude ? exact(x.negative, x.magnitude - y.magnitude)
                                    : exact(y.negative, y.magnitude - x.magnitude);
}

inline std::string decimal(Exact x) {
  return (x.negative ? "-" : "") + std::to_string(x.magnitude);
}

// A numerator over a denominator, as the formulas form them.
struct Fraction {
  Exact sz, n;
};

inline std::string printed(Fraction f) {
  const bool bare = !f.n.negative && f.n.magnitude == 1;
  return bare ? decimal(f.sz) + "\n" : "(" + decimal(f.sz) + "/" + decimal(f.n) + ")\n";
}

inline std::uint64_t gcdOrOne(std::uint64_t a, std::uint64_t b) {
  if (a == 0 || b == 0) {
    return 1;
  }
  while (b != 0) {
    const std::uint64_t r = a % b;
    a = b;
    b = r;
  }
  return a;
}

// The unreduced result of a op b for an arithmetic operator, exactly.
inline Fraction formed(const Operands& o, char op) {
  switch (op) {
    case '+':
      return {sum(product(o.aSz, o.bN), product(o.bSz, o.aN)), product(o.aN, o.bN)};
    case '-':
      return {sum(product(o.aSz, o.bN), product(o.bSz, o.aN), true), product(o.aN, o.bN)};
    case '*':
      return {product(o.aSz, o.bSz), product(o.aN, o.bN)};
    default:  // '/'
      return {product(o.aSz, o.bN), product(o.aN, o.bSz)};
  }
}

// The error that Rac(p, q) raises, or "" when it makes a value.
inline std::string constructionError(int p, int q) {
  if (q == 0) {
    return raised(Rac::NullaNevezo);
  }
  if (magnitudeOf(p) > kLargestPart || magnitudeOf(q) > kLargestPart) {
    return raised(Rac::Tulcsordulas);
  }
  return "";
}

inline std::string constructed(int p, int q) {
  const std::string error = constructionError(p, q);
  return error.empty() ? printed({exact(p), exact(q)}) : error;
}

// Kiir flushes once for a bare integer (a denominator of 1), never for a
// bracketed form.
inline std::string kiirFlushes(int p, int q) {
  const std::string error = constructionError(p, q);
  return !error.empty() ? error : q == 1 ? "1" : "0";
}

inline std::string lnkoOutcome(int a, int b) {
  const std::uint64_t g = gcdOrOne(magnitudeOf(a), magnitudeOf(b));
  return g > kLargestPart ? raised(Rac::Tulcsordulas) : std::to_string(g);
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
    if (difference.sz.magnitude == 0) {
      return "false";
    }
    const bool negative = difference.sz.negative != difference.n.negative;
    return (op == '<' ? negative : !negative) ? "true" : "false";
  }
  if (op == '/' && o.bSz == 0) {
    return raised(Rac::NullaNevezo);
  }
  const Fraction f = formed(o, op);
  const std::uint64_t c = gcdOrOne(f.sz.magnitude, f.n.magnitude);
  const Fraction reduced{exact(f.sz.negative, f.sz.magnitude / c),
                         exact(f.n.negative, f.n.magnitude / c)};
  if (reduced.sz.magnitude > kLargestPart || reduced.n.magnitude > kLargestPart) {
    return raised(Rac::Tulcsordulas);
  }
  return printed(reduced);
}

}  // namespace exact_model

#endif  // RAC_MODEL_EXACT_MODEL_H
