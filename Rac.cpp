// SPDX-License-Identifier: MIT
// Rac's operations and lnko. The four arithmetic operators form their results
// exactly in 64-bit integers and reduce them by a binary greatest common
// divisor; the comparisons take the sign of a 64-bit cross difference; Kiir
// builds its line in a local buffer and writes it in one call. lnko shares
// the binary gcd, with one remainder first for a pair far apart.
//
// The file reads from top to bottom: the shared pieces (the wide type,
// trailing zeros, magnitudes, the divisor and the binary gcd), construction,
// the operators with their reduction, comparison, printing, and lnko with its
// helpers last.
#include "Rac.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <iostream>
#include <limits>
#include <mutex>
#include <tuple>
#include <utility>

namespace {

// Every product and every sum of two products of parts fits here: the parts
// lie in -2147483647 ... 2147483647, so such a sum stays below 2^63.
using Wide = std::int64_t;

constexpr Wide kLargestPart = std::numeric_limits<int>::max();

// The invariant of every value: no part is -2147483648, no denominator 0.
[[maybe_unused]] bool holdsValidParts(int sz, int n) {
  return sz != std::numeric_limits<int>::min() && n != std::numeric_limits<int>::min() && n != 0;
}

// The number of trailing zero bits of a non-zero x, with no branch and no
// call. On x86-64 under GCC or Clang it is tzcnt: clang++ would count with
// bsf, which some CPUs run slower, and g++ would zero the output register
// first, one instruction more in the gcd loop. tzcnt is encoded as rep bsf,
// which a CPU without BMI1 runs as bsf, with the same count for a non-zero
// x; bsf waits for the old value of its output register, which in the gcd
// loop is the previous step's count, ready early. Other targets with a
// 64-bit count instruction take GCC's builtin; the rest take a de Bruijn
// sequence's lookup (there the builtin would call a library function:
// 32-bit targets, riscv64 without Zbb). RAC_PORTABLE_CTZ forces the lookup,
// for tests.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(RAC_PORTABLE_CTZ)
int countTrailingZeros(std::uint64_t x) {
  assert(x != 0);
  std::uint64_t count;
  __asm__("tzcnt %1, %0" : "=r"(count) : "r"(x) : "cc");
  return static_cast<int>(count);
}
#elif (defined(__GNUC__) || defined(__clang__)) && !defined(RAC_PORTABLE_CTZ) && \
    (defined(__aarch64__) || defined(__s390x__) || defined(__powerpc64__) ||     \
     (defined(__riscv) && defined(__riscv_zbb)))
int countTrailingZeros(std::uint64_t x) {
  assert(x != 0);
  return __builtin_ctzll(x);
}
#else
// The top six bits of the lowest set bit times this sequence are unique.
constexpr std::uint64_t kDeBruijn = 0x03f79d71b4cb0a89U;
constexpr unsigned char kDeBruijnPositions[64] = {
    0,  1,  48, 2,  57, 49, 28, 3,  61, 58, 50, 42, 38, 29, 17, 4,  62, 55, 59, 36, 53, 51,
    43, 22, 45, 39, 33, 30, 24, 18, 12, 5,  63, 47, 56, 27, 60, 41, 37, 16, 54, 35, 52, 21,
    44, 32, 23, 11, 46, 26, 40, 15, 34, 20, 31, 10, 25, 14, 19, 9,  13, 8,  7,  6};

int countTrailingZeros(std::uint64_t x) {
  assert(x != 0);
  const std::uint64_t lowest = x & (0U - x);
  return kDeBruijnPositions[(lowest * kDeBruijn) >> 58];
}
#endif

// The magnitudes take the sign as a mask, since g++ would otherwise branch
// on it, and the sign of a random value cannot be predicted.
std::uint64_t magnitude(Wide x) {
  const auto bits = static_cast<std::uint64_t>(x);
  const std::uint64_t negative = 0U - (bits >> 63);
  return (bits ^ negative) - negative;
}

// A part's magnitude, at most 2^31, which 32 bits hold.
std::uint32_t magnitude(int x) {
  const auto bits = static_cast<std::uint32_t>(x);
  const std::uint32_t negative = 0U - (bits >> 31);
  return (bits ^ negative) - negative;
}

// A positive divisor held as its odd part and its power of two.
struct Divisor {
  std::uint64_t odd;
  int twos;

  static Divisor of(std::uint64_t value) {
    const int twos = countTrailingZeros(value);
    return {value >> twos, twos};
  }
  [[nodiscard]] std::uint64_t value() const { return odd << twos; }
};

// The greatest common divisor of two odd values, by the binary method's
// steps: while the two differ, replace one by the magnitude of their
// difference stripped of its factors of two, and the other by the smaller of
// the two. The value replaced at least halves, so this takes at most about
// 126 steps. When the replaced value becomes 1, the divisor is 1 and the
// loop ends at once; a 1 among the two values it starts from is not tested
// for, and takes as many steps as halving the other down to 1 takes.
//
// The step has no branch, since which value is larger changes unpredictably,
// and its loop-carried chain is three operations long: a subtraction, a
// conditional move that picks whichever of a - b and b - a is not negative,
// and a shift by the trailing zeros of a - b (those of b - a too), which are
// counted beside the move. The C++ loop below has that chain on x86-64 too:
// clang++ builds it as the assembly's twelve instructions and runs it
// about as fast, but g++ needs sixteen, and its loop takes up to about 1.17 times
// the assembly's time on AMD Zen 4 (the README's "Performance"). So on
// x86-64 under GCC or Clang the loop is written in assembly;
// RAC_PORTABLE_GCD selects the C++ loop there too, for tests and for
// bench/compare's Rac-portable. Elsewhere bench/check_gcd_step checks that
// the C++ step keeps no branch.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(RAC_PORTABLE_GCD)
std::uint64_t oddGcd(std::uint64_t a, std::uint64_t b) {
  assert(a % 2 == 1 && b % 2 == 1);
  std::uint64_t aMinusB = 0;
  std::uint64_t bMinusA = 0;
  // tzcnt is encoded as rep bsf, which a CPU without BMI1 runs as bsf: the
  // same count for a non-zero a - b, and the count is not used when a == b.
  // The loop starts on a 64-byte boundary, so that its 40 bytes never span
  // two of the lines in which the CPU fetches and caches decoded code; the
  // padding before it runs once a call.
  __asm__(
      ".p2align 6\n"
      "1:\n\t"
      "mov %[a], %[aMinusB]\n\t"
      "sub %[b], %[aMinusB]\n\t"
      "tzcnt %[aMinusB], %%rcx\n\t"
      "mov %[b], %[bMinusA]\n\t"
      "sub %[a], %[bMinusA]\n\t"  // zero when a == b, a borrow when b < a
      "je 2f\n\t"
      "cmovb %[aMinusB], %[bMinusA]\n\t"  // the magnitude of the difference
      "cmovae %[a], %[b]\n\t"             // the smaller value
      "mov %[bMinusA], %[a]\n\t"
      "shr %%cl, %[a]\n\t"
      "cmp $1, %[a]\n\t"
      "jne 1b\n"
      "2:"
      : [a] "+r"(a), [b] "+r"(b), [aMinusB] "+&r"(aMinusB), [bMinusA] "+&r"(bMinusA)
      :
      : "cc", "rcx");
  return a;
}
#else
// x when pick holds, y otherwise, without a branch. Where the target has a
// conditional move, the compilers use it for the choice; riscv64's base ISA
// has none, and g++ branches on ppc64el, so there it is made of masks.
// RAC_PORTABLE_SELECT forces the masks, for tests.
#if defined(__riscv) || defined(__powerpc__) || defined(RAC_PORTABLE_SELECT)
#define RAC_PICKED_BY_MASKS 1
std::uint64_t picked(bool pick, std::uint64_t x, std::uint64_t y) {
  const std::uint64_t mask = 0U - static_cast<std::uint64_t>(pick);
  return y ^ ((x ^ y) & mask);
}
#else
std::uint64_t picked(bool pick, std::uint64_t x, std::uint64_t y) { return pick ? x : y; }
#endif

// Of a - b and b - a, the one that does not wrap around, given whether
// b < a. g++ branches on picking one of them for armhf, i386, s390x and
// MIPS; there the smaller of the two is taken, which is the same one since
// both values are below 2^63, at the cost of a comparison of the two
// differences.
#if defined(__arm__) || defined(__i386__) || defined(__s390x__) || defined(__mips__)
#define RAC_PICKED_SMALLER_DIFFERENCE 1
std::uint64_t difference(bool /*bBelowA*/, std::uint64_t a, std::uint64_t b) {
  return std::min(a - b, b - a);
}
#else
std::uint64_t difference(bool bBelowA, std::uint64_t a, std::uint64_t b) {
  return picked(bBelowA, a - b, b - a);
}
#endif

// A value that is 0 when a == b, and whose lowest set bit is otherwise the
// lowest bit in which a and b differ, as that of a - b and of b - a is:
// below it the two agree. It is a ^ b under g++ where the difference is
// picked by a conditional move: when either difference has a use outside
// that choice, g++ at -O3 turns the choice into a branch. Elsewhere it is
// b - a: clang++ would otherwise make a - b the negation of b - a, one
// operation more on the chain, and the lookup count takes the -x it needs
// from the other difference.
#if defined(__GNUC__) && !defined(__clang__) && !defined(RAC_PICKED_BY_MASKS) && \
    !defined(RAC_PICKED_SMALLER_DIFFERENCE)
std::uint64_t differingBits(std::uint64_t a, std::uint64_t b) { return a ^ b; }
#else
std::uint64_t differingBits(std::uint64_t a, std::uint64_t b) { return b - a; }
#endif

std::uint64_t oddGcd(std::uint64_t a, std::uint64_t b) {
  assert(a % 2 == 1 && b % 2 == 1);
  for (;;) {
    const std::uint64_t differing = differingBits(a, b);
    if (differing == 0) {
      return a;
    }
    const int twos = countTrailingZeros(differing);
    // One comparison of the two values picks the smaller, and but for
    // armhf, i386, s390x and MIPS also the difference that does not wrap
    // around.
    const bool bBelowA = b < a;
    const std::uint64_t magnitude = difference(bBelowA, a, b);
    b = picked(bBelowA, b, a);
    a = magnitude >> twos;
    if (a == 1) {
      return 1;
    }
  }
}
#endif

// Greatest common divisor of two non-zero magnitudes: their common power of
// two, and the gcd of their odd parts.
Divisor binaryGcd(std::uint64_t a, std::uint64_t b) {
  assert(a != 0 && b != 0);
  const int aTwos = countTrailingZeros(a);
  const int bTwos = countTrailingZeros(b);
  return {oddGcd(a >> aTwos, b >> bTwos), std::min(aTwos, bTwos)};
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

namespace {

// The divisor the arithmetic reduces by: the greatest common divisor of the
// magnitudes, or 1 when the numerator's is 0 (the denominator's never is).
// The operators' magnitudes are seldom far apart, and a test for that costs
// them more than it saves.
Divisor reducingDivisor(std::uint64_t szMagnitude, std::uint64_t nMagnitude) {
  assert(nMagnitude != 0);
  return szMagnitude == 0 ? Divisor{1, 0} : binaryGcd(szMagnitude, nMagnitude);
}

// The quotients of a and b by an odd divisor of both. Where the target
// divides 64-bit values in hardware, by two divisions; on 32-bit targets,
// where such a division is a library call, by multiplying with the
// divisor's inverse modulo 2^64, which Newton's iteration finds from a start
// right in the low 5 bits, each round squaring the error (four rounds make
// 80 >= 64 bits). The README's "Performance" gives the figures.
std::pair<std::uint64_t, std::uint64_t> exactQuotients(std::uint64_t a, std::uint64_t b,
                                                       std::uint64_t odd) {
  assert(odd % 2 == 1 && a % odd == 0 && b % odd == 0);
#if UINTPTR_MAX > 0xffffffffU
  return {a / odd, b / odd};
#else
  std::uint64_t inverse = (3 * odd) ^ 2U;
  std::uint64_t error = 1 - odd * inverse;
  for (int round = 0; round < 4; ++round) {
    inverse *= 1 + error;
    error *= error;
  }
  return {a * inverse, b * inverse};
#endif
}

// Divides sz and n by the divisor of their magnitudes and returns the parts,
// which keep their signs. Raises Tulcsordulas when a part does not fit.
std::pair<int, int> reduced(Wide sz, Wide n) {
  const std::uint64_t szMagnitude = magnitude(sz);
  const std::uint64_t nMagnitude = magnitude(n);
  const Divisor c = reducingDivisor(szMagnitude, nMagnitude);
  const auto [szQuotient, nQuotient] =
      exactQuotients(szMagnitude >> c.twos, nMagnitude >> c.twos, c.odd);
  if (szQuotient > kLargestPart || nQuotient > kLargestPart) {
    throw Rac::Tulcsordulas;
  }
  const auto szPart = static_cast<int>(szQuotient);
  const auto nPart = static_cast<int>(nQuotient);
  return {sz < 0 ? -szPart : szPart, n < 0 ? -nPart : nPart};
}

}  // namespace

Rac Rac::operator+(Rac a) {
  assert(holdsValidParts(sz, n) && holdsValidParts(a.sz, a.n));
  Rac sv;
  std::tie(sv.sz, sv.n) = reduced(Wide{sz} * a.n + Wide{a.sz} * n, Wide{n} * a.n);
  return sv;
}

Rac Rac::operator-(Rac a) {
  assert(holdsValidParts(sz, n) && holdsValidParts(a.sz, a.n));
  Rac sv;
  std::tie(sv.sz, sv.n) = reduced(Wide{sz} * a.n - Wide{a.sz} * n, Wide{n} * a.n);
  return sv;
}

Rac Rac::operator*(Rac a) {
  assert(holdsValidParts(sz, n) && holdsValidParts(a.sz, a.n));
  Rac sv;
  std::tie(sv.sz, sv.n) = reduced(Wide{sz} * a.sz, Wide{n} * a.n);
  return sv;
}

Rac Rac::operator/(Rac a) {
  assert(holdsValidParts(sz, n) && holdsValidParts(a.sz, a.n));
  if (a.sz == 0) {
    throw NullaNevezo;
  }
  Rac sv;
  std::tie(sv.sz, sv.n) = reduced(Wide{sz} * a.n, Wide{n} * a.sz);
  return sv;
}

namespace {

// A value with the sign of sz / n - aSz / aN: that difference is
// (sz * aN - aSz * n) / (n * aN), and the product of the denominators only
// contributes its sign.
Wide signOfDifference(int sz, int n, int aSz, int aN) {
  assert(holdsValidParts(sz, n) && holdsValidParts(aSz, aN));
  const Wide cross = Wide{sz} * aN - Wide{aSz} * n;
  return (n < 0) == (aN < 0) ? cross : -cross;
}

}  // namespace

bool Rac::operator<(Rac a) { return signOfDifference(sz, n, a.sz, a.n) < 0; }

bool Rac::operator>(Rac a) { return signOfDifference(sz, n, a.sz, a.n) > 0; }

namespace {

// "(-2147483647/-2147483647)\n", the longest line Kiir writes.
constexpr int kLongestLine = 26;

// Writes x in plain decimal so that it ends just before last, and returns
// where it begins.
char* decimalEndingAt(char* last, int x) {
  std::uint32_t digits = magnitude(x);
  do {
    *--last = static_cast<char>('0' + digits % 10);
    digits /= 10;
  } while (digits != 0);
  if (x < 0) {
    *--last = '-';
  }
  return last;
}

// Writes Kiir's line for sz over n so that it ends just before end ("sz\n"
// when n is 1, "(sz/n)\n" otherwise), and returns where it begins.
char* lineEndingAt(char* end, int sz, int n) {
  char* first = end;
  *--first = '\n';
  if (n == 1) {
    return decimalEndingAt(first, sz);
  }
  *--first = ')';
  first = decimalEndingAt(first, n);
  *--first = '/';
  first = decimalEndingAt(first, sz);
  *--first = '(';
  return first;
}

// A mutex that is never destroyed: the union's destructor leaves its member
// alone.
union EverlastingMutex {
  EverlastingMutex() : mutex() {}
  ~EverlastingMutex() {}  // NOLINT(modernize-use-equals-default): would destroy the mutex
  EverlastingMutex(const EverlastingMutex&) = delete;
  EverlastingMutex& operator=(const EverlastingMutex&) = delete;
  std::mutex mutex;
};

// The lock that serialises Kiir's use of std::cout. It is made on first use
// and never destroyed, so that Kiir finds it also from a static initializer
// or destructor. (Its constructor is not constexpr everywhere, as with
// MinGW-w64, so it cannot be a constant.)
std::mutex& kiirLock() {
  static EverlastingMutex lock;
  return lock.mutex;
}

// Makes the lock while the program starts, before it can start a thread: no
// two threads then ever race to make it, and a checker such as helgrind,
// which does not see the guard of a function's static variable, sees no race.
[[maybe_unused]] std::mutex& kiirLockMadeAtStart = kiirLock();

}  // namespace

void Rac::Kiir() {
  assert(holdsValidParts(sz, n));
  // The line is formed here, from its end back, and written unformatted, so
  // that neither the stream's flags, fill and width nor its locale can change
  // the text.
  char line[kLongestLine];
  char* const end = line + kLongestLine;
  const char* const first = lineEndingAt(end, sz, n);
  const std::lock_guard<std::mutex> serialised(kiirLock());
  // While a std::ios_base::Init object exists, std::cout does, and the last
  // one to end flushes it. This one makes sure of the stream when Kiir runs
  // from a static initializer of a file that does not include <iostream>,
  // and flushes the line when Kiir runs from a static destructor after the
  // stream's last flush at exit.
  const std::ios_base::Init streams;
  // A pending width is used up, as by any formatted write; when none is
  // pending the stream's format is only read.
  if (std::cout.width() != 0) {
    std::cout.width(0);
  }
  std::cout.write(first, end - first);
  if (n == 1) {
    std::cout.flush();
  }
}

namespace {

// The remainder of a by a non-zero b. lnko's magnitudes are at most 2^31,
// so 32 bits hold them, and the narrow division is several times faster
// than the wide one.
std::uint32_t remainderOf(std::uint32_t a, std::uint32_t b) {
  assert(b != 0);
  return a % b;
}

// When the larger magnitude is more than 2^kSkewShift times the smaller, one
// remainder is cheaper than the binary steps it saves: each of those takes at
// least one bit off the value it replaces.
constexpr int kSkewShift = 8;

// lnko's divisor: the one the arithmetic reduces by, but when one value is
// far below the other, the larger is first replaced by its remainder modulo
// the smaller, so that lnko(1, 2147483647) takes one division instead of
// thirty steps. The smaller and larger are picked without a branch, so that
// an unskewed pair takes none on which value is larger.
Divisor lnkoDivisor(std::uint32_t a, std::uint32_t b) {
  const std::uint32_t smaller = std::min(a, b);
  const std::uint32_t larger = a ^ b ^ smaller;  // std::max, which g++ would branch on
  if (smaller == 0) {
    return {1, 0};
  }
  if ((larger >> kSkewShift) > smaller) {
    const std::uint32_t remainder = remainderOf(larger, smaller);
    return remainder == 0 ? Divisor::of(smaller) : binaryGcd(smaller, remainder);
  }
  return binaryGcd(smaller, larger);
}

}  // namespace

int lnko(int a, int b) {
  const std::uint64_t c = lnkoDivisor(magnitude(a), magnitude(b)).value();
  if (c > kLargestPart) {
    throw Rac::Tulcsordulas;
  }
  return static_cast<int>(c);
}
