#include "Rac.h"

#include <cstdint>
#include <iostream>
#include <limits>
#include <tuple>
#include <utility>

namespace {

// Every product and every sum of two products of parts fits here: the parts
// lie in -2147483647 ... 2147483647, so such a sum stays below 2^63.
using Wide = std::int64_t;

constexpr Wide kLargestPart = std::numeric_limits<int>::max();

int countTrailingZeros(std::uint32_t x) { return __builtin_ctz(x); }
int countTrailingZeros(std::uint64_t x) { return __builtin_ctzll(x); }

std::uint32_t magnitude(int x) {
  const auto bits = static_cast<std::uint32_t>(x);
  return x < 0 ? 0U - bits : bits;
}

std::uint64_t magnitude(Wide x) {
  const auto bits = static_cast<std::uint64_t>(x);
  return x < 0 ? 0U - bits : bits;
}

// Greatest common divisor of two non-zero magnitudes, by the binary method:
// strip the common power of two, then replace the larger of the two odd
// values by their difference stripped of its factors of two, until both
// agree. Each step at least halves the larger value, so this takes
// logarithmic time and needs no division. The steps are written as selections
// rather than branches: which value is larger changes unpredictably.
template <class Unsigned>
Unsigned binaryGcd(Unsigned a, Unsigned b) {
  const int commonTwos = countTrailingZeros(a | b);
  a >>= countTrailingZeros(a);
  b >>= countTrailingZeros(b);
  while (a != b) {
    const Unsigned smaller = a < b ? a : b;
    const Unsigned difference = a < b ? b - a : a - b;  // even and non-zero
    a = difference >> countTrailingZeros(difference);
    b = smaller;
  }
  return a << commonTwos;
}

// The divisor the arithmetic reduces by: the greatest common divisor of the
// magnitudes, or 1 when either is 0.
template <class Unsigned>
Unsigned reducingDivisor(Unsigned a, Unsigned b) {
  return a == 0 || b == 0 ? 1 : binaryGcd(a, b);
}

// Divides sz and n by the divisor of their magnitudes and returns the parts,
// which keep their signs. Raises Tulcsordulas when a part does not fit.
// Values that fit in 32 bits, the common case, take the narrow gcd and
// division.
std::pair<int, int> reduced(Wide sz, Wide n) {
  const std::uint64_t szMagnitude = magnitude(sz);
  const std::uint64_t nMagnitude = magnitude(n);
  std::uint64_t szQuotient = 0;
  std::uint64_t nQuotient = 0;
  if ((szMagnitude | nMagnitude) <= std::numeric_limits<std::uint32_t>::max()) {
    const auto sz32 = static_cast<std::uint32_t>(szMagnitude);
    const auto n32 = static_cast<std::uint32_t>(nMagnitude);
    const std::uint32_t c = reducingDivisor(sz32, n32);
    szQuotient = sz32 / c;
    nQuotient = n32 / c;
  } else {
    const std::uint64_t c = reducingDivisor(szMagnitude, nMagnitude);
    szQuotient = szMagnitude / c;
    nQuotient = nMagnitude / c;
  }
  if (szQuotient > kLargestPart || nQuotient > kLargestPart) {
    throw Rac::Tulcsordulas;
  }
  const auto szPart = static_cast<int>(szQuotient);
  const auto nPart = static_cast<int>(nQuotient);
  return {sz < 0 ? -szPart : szPart, n < 0 ? -nPart : nPart};
}

// sz / n - aSz / aN carries the sign of (sz * aN - aSz * n) * n * aN; the
// product of the denominators only contributes its sign.
Wide signedDifference(int sz, int n, int aSz, int aN) {
  const Wide cross = Wide{sz} * aN - Wide{aSz} * n;
  return (n < 0) == (aN < 0) ? cross : -cross;
}

}  // namespace

Rac::Rac() : sz(0), n(1) {}

Rac::Rac(int p, int q) : sz(p), n(q) {
  if (q == 0) {
    throw NullaNevezo;
  }
  if (p == std::numeric_limits<int>::min() || q == std::numeric_limits<int>::min()) {
    throw Tulcsordulas;
  }
}

Rac Rac::operator+(Rac a) {
  Rac sv;
  std::tie(sv.sz, sv.n) = reduced(Wide{sz} * a.n + Wide{a.sz} * n, Wide{n} * a.n);
  return sv;
}

Rac Rac::operator-(Rac a) {
  Rac sv;
  std::tie(sv.sz, sv.n) = reduced(Wide{sz} * a.n - Wide{a.sz} * n, Wide{n} * a.n);
  return sv;
}

Rac Rac::operator*(Rac a) {
  Rac sv;
  std::tie(sv.sz, sv.n) = reduced(Wide{sz} * a.sz, Wide{n} * a.n);
  return sv;
}

Rac Rac::operator/(Rac a) {
  if (a.sz == 0) {
    throw NullaNevezo;
  }
  Rac sv;
  std::tie(sv.sz, sv.n) = reduced(Wide{sz} * a.n, Wide{n} * a.sz);
  return sv;
}

bool Rac::operator<(Rac a) { return signedDifference(sz, n, a.sz, a.n) < 0; }

bool Rac::operator>(Rac a) { return signedDifference(sz, n, a.sz, a.n) > 0; }

void Rac::Kiir() {
  if (n == 1) {
    std::cout << sz << std::endl;
  } else {
    std::cout << '(' << sz << '/' << n << ")\n";
  }
}

int lnko(int a, int b) {
  const std::uint32_t c = reducingDivisor(magnitude(a), magnitude(b));
  if (c > kLargestPart) {
    throw Rac::Tulcsordulas;
  }
  return static_cast<int>(c);
}
