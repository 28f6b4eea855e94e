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
#include <cstring>
#include <iostream>
#include <limits>
#include <mutex>
#include <tuple>
#include <utility>

// The byte order, where the compiler tells it.
#if (defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__) || defined(_WIN32)
#define RAC_LITTLE_ENDIAN 1
#define RAC_BIG_ENDIAN 0
#elif defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
#define RAC_LITTLE_ENDIAN 0
#define RAC_BIG_ENDIAN 1
#else
#define RAC_LITTLE_ENDIAN 0
#define RAC_BIG_ENDIAN 0
#endif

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
// bsf, which some CPUs run slower and which waits for the old value of its
// output register, and g++ would zero that register first, one instruction
// more in the gcd loop. tzcnt is encoded as rep bsf, which a CPU without
// BMI1 runs as bsf, with the same count for a non-zero x. Other targets
// with a 64-bit count instruction take GCC's builtin, and so does 64-bit
// MIPS, where g++ counts the leading zeros of the lowest set bit (dclz); the
// rest take a de Bruijn sequence's lookup (there the builtin would call a
// library function: 32-bit targets, riscv64 without Zbb). RAC_PORTABLE_CTZ
// forces the lookup, for tests.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(RAC_PORTABLE_CTZ)
int countTrailingZeros(std::uint64_t x) {
  assert(x != 0);
  std::uint64_t count;
  __asm__("tzcnt %1, %0" : "=r"(count) : "r"(x) : "cc");
  return static_cast<int>(count);
}
#elif (defined(__GNUC__) || defined(__clang__)) && !defined(RAC_PORTABLE_CTZ) &&                  \
    (defined(__aarch64__) || defined(__s390x__) || defined(__powerpc64__) || defined(__mips64) || \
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

// The greatest common divisor of two odd values below 2^63, by the binary
// method's steps: while the two differ, replace one by the magnitude of
// their difference stripped of its factors of two, and the other by the
// smaller of the two. The value replaced at least halves, so this takes at
// most about 126 steps. When the replaced value becomes 1, the divisor is 1
// and the loop ends at once; a 1 among the two values it starts from is not
// tested for, and takes as many steps as halving the other down to 1 takes.
// The values are odd parts of magnitudes of at most 2 * (2^31 - 1)^2, the
// largest the operators form, so they are below 2^63.
//
// The step has no branch, since which value is larger changes unpredictably,
// and its loop-carried chain is three operations long: a subtraction, a
// conditional move that picks whichever of a - b and b - a is not negative,
// and a shift by the trailing zeros of a - b (those of b - a too), which are
// counted beside the move. The C++ loop below has that chain too, and on
// x86-64 g++ builds it from as many instructions as the assembly's twelve
// and clang++ from fourteen. There both take about the assembly's time
// where the loop runs many steps. Where it runs a few, the time turns on
// where the linker puts the code: on 8-bit values g++'s lnko took a tenth
// to a sixth more than the assembly's time with the loop's 39 bytes across
// two 64-byte lines, and a little less with them in one
// (docs/performance.md). The assembly stays on x86-64 under GCC or Clang
// because its shape holds whatever a compiler makes of the C++, whose shape
// turns on the order of its statements, and because it starts the loop on
// a 64-byte boundary, which C++ cannot ask for. RAC_PORTABLE_GCD selects
// the C++ loop there too, for tests and for bench/compare's Rac-portable.
// .ci/checks/gcd-step-branch-free checks that the C++ step keeps no branch
// on every target.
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
// Tests of 64-bit values. 32-bit MIPS and powerpc test them a half at a
// time, and g++ branches from one half to the other; there the halves are
// merged for one test.
#if (defined(__mips__) && !defined(__mips64)) || (defined(__powerpc__) && !defined(__powerpc64__))
bool isOne(std::uint64_t x) {
  return ((static_cast<std::uint32_t>(x) ^ 1U) | static_cast<std::uint32_t>(x >> 32)) == 0;
}

bool isZero(std::uint64_t x) {
  return (static_cast<std::uint32_t>(x) | static_cast<std::uint32_t>(x >> 32)) == 0;
}
#else
bool isOne(std::uint64_t x) { return x == 1; }

bool isZero(std::uint64_t x) { return x == 0; }
#endif

// Whether x < y, for x and y below 2^63, given x - y: then x - y wraps
// around exactly when x < y, and its top bit tells. Both compilers pick on
// that bit straight from the flags of the subtraction on x86-64, where for
// x < y g++ compares once more. On i386 g++ branches on picking by the bit,
// so there the values are compared.
#if defined(__i386__)
bool below(std::uint64_t x, std::uint64_t y, std::uint64_t /*xMinusY*/) { return x < y; }
#else
bool below(std::uint64_t /*x*/, std::uint64_t /*y*/, std::uint64_t xMinusY) {
  return (xMinusY >> 63) != 0;
}
#endif

// x when pick holds, y otherwise, without a branch. Where the target has a
// conditional move, the compilers use it for the choice; riscv64's base ISA
// and 32-bit powerpc have none, and g++ branches on ppc64el and 32-bit MIPS,
// so there it is made of masks. RAC_PORTABLE_SELECT forces the masks, for
// tests.
#if defined(__riscv) || defined(__powerpc__) || (defined(__mips__) && !defined(__mips64)) || \
    defined(RAC_PORTABLE_SELECT)
std::uint64_t picked(bool pick, std::uint64_t x, std::uint64_t y) {
  const std::uint64_t mask = 0U - static_cast<std::uint64_t>(pick);
  return y ^ ((x ^ y) & mask);
}
#else
std::uint64_t picked(bool pick, std::uint64_t x, std::uint64_t y) { return pick ? x : y; }
#endif

// Of a - b and b - a, the one that does not wrap around, given whether
// b < a. On i386 g++ branches on picking one of them; there the smaller of
// the two is taken, the same one since both values are below 2^63, at the
// cost of a comparison of the two.
#if defined(__i386__)
std::uint64_t difference(bool /*bBelowA*/, std::uint64_t aMinusB, std::uint64_t bMinusA) {
  return picked(aMinusB < bMinusA, aMinusB, bMinusA);
}
#else
std::uint64_t difference(bool bBelowA, std::uint64_t aMinusB, std::uint64_t bMinusA) {
  return picked(bBelowA, aMinusB, bMinusA);
}
#endif

// x >> n, for n below 64, without a branch. On 32-bit powerpc, which has no
// conditional move, g++ branches on whether n reaches 32; there the halves
// are shifted as 32-bit values, after a move of the high half into the low
// one that a mask chooses.
#if defined(__powerpc__) && !defined(__powerpc64__)
std::uint64_t shiftedRight(std::uint64_t x, int n) {
  auto low = static_cast<std::uint32_t>(x);
  auto high = static_cast<std::uint32_t>(x >> 32);
  const std::uint32_t byWord = 0U - static_cast<std::uint32_t>((n >> 5) & 1);
  low ^= (low ^ high) & byWord;
  high &= ~byWord;
  const int bits = n & 31;
  // Two shifts, so that neither is by 32 when bits is 0.
  low = (low >> bits) | (high << 1 << (31 - bits));
  high >>= bits;
  return (std::uint64_t{high} << 32) | low;
}
#else
std::uint64_t shiftedRight(std::uint64_t x, int n) { return x >> n; }
#endif

std::uint64_t oddGcd(std::uint64_t a, std::uint64_t b) {
  assert(a % 2 == 1 && b % 2 == 1 && (a >> 63) == 0 && (b >> 63) == 0);
  for (std::uint64_t aMinusB = a - b; !isZero(aMinusB); aMinusB = a - b) {
    // In this order both compilers pick both values on the flags of b - a
    // on x86-64; with the difference picked first, g++ branches there.
    const int twos = countTrailingZeros(aMinusB);
    const std::uint64_t bMinusA = b - a;
    const bool bBelowA = below(b, a, bMinusA);
    b = picked(bBelowA, b, a);
    const std::uint64_t magnitude = difference(bBelowA, aMinusB, bMinusA);
    a = shiftedRight(magnitude, twos);
    if (isOne(a)) {
      return 1;
    }
  }
  return a;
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

namespace {

// Whether p over q breaks the invariant of every value. q is 0 or
// -2147483648 exactly when its low 31 bits are 0: one test of the bits,
// which x86-64 fuses with its branch into one operation.
bool breaksInvariant(int p, int q) {
  const bool badDenominator = (static_cast<std::uint32_t>(q) & 0x7fffffffU) == 0;
  return badDenominator || p == std::numeric_limits<int>::min();
}

// What Rac(p, q) raises for parts that break the invariant: NullaNevezo for
// a zero denominator, which is tested first, and Tulcsordulas otherwise.
// Out of line, so that the constructor keeps only its one test.
[[noreturn, gnu::cold, gnu::noinline]] void throwInvalidParts(int q) {
  if (q == 0) {
    throw Rac::NullaNevezo;
  }
  throw Rac::Tulcsordulas;
}

// Stores p and q as the parts of *value with one 64-bit store where the
// byte order is known: passing a Rac by value loads both parts at once, and
// a load that spans two narrower stores waits for both to reach the cache.
void storeParts(Rac* value, int p, int q) {
  static_assert(sizeof(Rac) == 2 * sizeof(int), "Rac is its two parts");
#if RAC_LITTLE_ENDIAN || RAC_BIG_ENDIAN
  const std::uint64_t sz = static_cast<std::uint32_t>(p);
  const std::uint64_t n = static_cast<std::uint32_t>(q);
  const std::uint64_t parts = RAC_LITTLE_ENDIAN ? sz | (n << 32) : (sz << 32) | n;
#else
  const int parts[2] = {p, q};
#endif
  std::memcpy(static_cast<void*>(value), &parts, sizeof parts);
}

}  // namespace

Rac::Rac() : sz(0), n(1) {}

Rac::Rac(int p, int q) {
  if (breaksInvariant(p, q)) {
    throwInvalidParts(q);
  }
  storeParts(this, p, q);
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
// 80 >= 64 bits). docs/performance.md gives the figures.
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
[[gnu::always_inline]] inline std::pair<int, int> reduced(Wide sz, Wide n) {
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
