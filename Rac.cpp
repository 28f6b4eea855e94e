// SPDX-License-Identifier: MIT
// Rac's operations and lnko. The four arithmetic operators form their results
// exactly in 64-bit integers and reduce them by a binary greatest common
// divisor; the comparisons take the sign of a 64-bit cross difference; Kiir
// builds its line in a local buffer and writes it in one call. lnko shares
// the binary gcd, with one remainder first for a pair far apart.
//
// The file reads from top to bottom: the choices made for the target, how
// the definitions are linked, the shared pieces (the wide type, trailing
// zeros, magnitudes, the divisor and the binary gcd), construction, the
// operators with their reduction, comparison, printing, and lnko with its
// helpers last.
#include "Rac.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <limits>
#include <mutex>
#include <tuple>
#include <utility>

// The choices made for the target, each decided here once: the code below
// tests only the RAC_HAS_* and RAC_*_BY_* names defined here, one in each
// #if. They follow from the target, each spelled once in the chain that sets
// RAC_TARGET, from the compiler, and from the RAC_PORTABLE_* switches, with
// which tests force the portable code. A new target takes an arm of that
// chain, its place in the choices' conditions and a line in this table.
//
// The builds CI makes and what each takes. count: trailing zeros by tzcnt,
// GCC's builtin or a de Bruijn lookup; loop: the gcd loop in assembly or
// C++; smaller: picked by the borrow's bit or by comparing values; select:
// by the compiler's conditional move (?:) or masks; quotients: by division
// or the inverse; "-": the assembly loop has no use for the choice.
//
//   build                       count    loop  64-bit tests  smaller  select  shift   quotients
//   x86-64, g++ and clang++     tzcnt    asm   -             -        -       -       division
//   Windows, MinGW-w64 g++      tzcnt    asm   -             -        -       -       division
//     (static and shared)
//   x86-64, RAC_PORTABLE_GCD    tzcnt    C++   whole         bit      ?:      whole   division
//     (the gcd-step check and bench/compare's Rac-portable)
//   x86-64, preset portable     lookup   C++   whole         bit      masks   whole   division
//     (RAC_PORTABLE_CTZ, RAC_PORTABLE_GCD, RAC_PORTABLE_SELECT)
//   arm64                       builtin  C++   whole         bit      ?:      whole   division
//   armel, armhf                lookup   C++   whole         bit      ?:      whole   inverse
//   i386                        lookup   C++   whole         compare  ?:      whole   inverse
//   mips64el                    builtin  C++   whole         bit      ?:      whole   division
//   mipsel                      lookup   C++   halves        bit      masks   whole   inverse
//   powerpc                     lookup   C++   halves        bit      masks   halves  inverse
//   ppc64el                     builtin  C++   whole         bit      masks   whole   division
//   riscv64                     lookup   C++   whole         bit      masks   whole   division
//   s390x                       builtin  C++   whole         bit      ?:      whole   division
//
// The targets told apart, and the one built for.
#define RAC_TARGET_OTHER 0
#define RAC_TARGET_X86_64 1
#define RAC_TARGET_I386 2
#define RAC_TARGET_AARCH64 3
#define RAC_TARGET_S390X 4
#define RAC_TARGET_POWERPC64 5
#define RAC_TARGET_POWERPC32 6
#define RAC_TARGET_MIPS64 7
#define RAC_TARGET_MIPS32 8
#define RAC_TARGET_RISCV 9
#if defined(__x86_64__)
#define RAC_TARGET RAC_TARGET_X86_64
#elif defined(__i386__)
#define RAC_TARGET RAC_TARGET_I386
#elif defined(__aarch64__)
#define RAC_TARGET RAC_TARGET_AARCH64
#elif defined(__s390x__)
#define RAC_TARGET RAC_TARGET_S390X
#elif defined(__powerpc64__)
#define RAC_TARGET RAC_TARGET_POWERPC64
#elif defined(__powerpc__)
#define RAC_TARGET RAC_TARGET_POWERPC32
#elif defined(__mips64)
#define RAC_TARGET RAC_TARGET_MIPS64
#elif defined(__mips__)
#define RAC_TARGET RAC_TARGET_MIPS32
#elif defined(__riscv)
#define RAC_TARGET RAC_TARGET_RISCV
#else
#define RAC_TARGET RAC_TARGET_OTHER
#endif
#define RAC_TARGET_IS(target) (RAC_TARGET == RAC_TARGET_##target)

// Whether the compiler takes GCC's extended asm and builtins.
#if defined(__GNUC__) || defined(__clang__)
#define RAC_HAS_GNU_EXTENSIONS 1
#else
#define RAC_HAS_GNU_EXTENSIONS 0
#endif

// The gcd loop in x86-64 assembly; RAC_PORTABLE_GCD takes the C++ loop.
#if RAC_TARGET_IS(X86_64) && RAC_HAS_GNU_EXTENSIONS && !defined(RAC_PORTABLE_GCD)
#define RAC_HAS_GCD_ASSEMBLY 1
#else
#define RAC_HAS_GCD_ASSEMBLY 0
#endif

// Trailing zeros counted by x86-64's tzcnt, written as assembly. With
// RAC_PORTABLE_CTZ, by the lookup there and on every target.
#if RAC_TARGET_IS(X86_64) && RAC_HAS_GNU_EXTENSIONS && !defined(RAC_PORTABLE_CTZ)
#define RAC_HAS_TZCNT_ASSEMBLY 1
#else
#define RAC_HAS_TZCNT_ASSEMBLY 0
#endif

// Trailing zeros counted by GCC's builtin, where that is the target's count
// instruction (on 64-bit MIPS, dclz of the lowest set bit; on RISC-V, Zbb's
// ctz). On 32-bit targets and RISC-V without Zbb, the builtin would call a
// library function.
#if RAC_HAS_GNU_EXTENSIONS && !defined(RAC_PORTABLE_CTZ) &&                        \
    (RAC_TARGET_IS(AARCH64) || RAC_TARGET_IS(S390X) || RAC_TARGET_IS(POWERPC64) || \
     RAC_TARGET_IS(MIPS64) || (RAC_TARGET_IS(RISCV) && defined(__riscv_zbb)))
#define RAC_HAS_COUNT_INSTRUCTION 1
#else
#define RAC_HAS_COUNT_INSTRUCTION 0
#endif

// A 64-bit value tested as its two halves merged, where the target tests a
// half at a time and g++ branches from one half to the other.
#if RAC_TARGET_IS(MIPS32) || RAC_TARGET_IS(POWERPC32)
#define RAC_TESTS_BY_HALVES 1
#else
#define RAC_TESTS_BY_HALVES 0
#endif

// The smaller value and the difference picked by comparing values, not by
// the borrow's bit, on which g++ branches on i386.
#if RAC_TARGET_IS(I386)
#define RAC_PICKS_BY_COMPARISON 1
#else
#define RAC_PICKS_BY_COMPARISON 0
#endif

// A choice of two values made of masks: RISC-V's base ISA and 32-bit powerpc
// have no conditional move, and g++ branches on 64-bit powerpc and 32-bit
// MIPS. RAC_PORTABLE_SELECT takes the masks on every target.
#if RAC_TARGET_IS(RISCV) || RAC_TARGET_IS(POWERPC32) || RAC_TARGET_IS(POWERPC64) || \
    RAC_TARGET_IS(MIPS32) || defined(RAC_PORTABLE_SELECT)
#define RAC_SELECTS_BY_MASKS 1
#else
#define RAC_SELECTS_BY_MASKS 0
#endif

// A 64-bit shift made of 32-bit shifts: 32-bit powerpc has no conditional
// move, and g++ branches on whether the count reaches 32.
#if RAC_TARGET_IS(POWERPC32)
#define RAC_SHIFTS_BY_HALVES 1
#else
#define RAC_SHIFTS_BY_HALVES 0
#endif

// Division of 64-bit values in hardware, taken to go with 64-bit pointers;
// on 32-bit targets it is a library call.
#if UINTPTR_MAX > 0xffffffffU
#define RAC_HAS_64_BIT_DIVISION 1
#else
#define RAC_HAS_64_BIT_DIVISION 0
#endif

// Rac(p, q) stores its two parts with one 64-bit store where the byte order
// is known (every build above) and the constructor is a function of the
// library: a caller that passes the new value by value loads both parts at
// once, and a load that spans two narrower stores waits for both. Inlined,
// in the header-only build, the parts stay in registers, and the word would
// cost shifts to take apart.
#if (defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__) || defined(_WIN32)
#define RAC_IS_BIG_ENDIAN 0
#define RAC_HAS_BYTE_ORDER 1
#elif defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
#define RAC_IS_BIG_ENDIAN 1
#define RAC_HAS_BYTE_ORDER 1
#else
#define RAC_IS_BIG_ENDIAN 0
#define RAC_HAS_BYTE_ORDER 0
#endif
#if RAC_HAS_BYTE_ORDER && !defined(RAC_HEADER_ONLY)
#define RAC_STORES_PARTS_AS_ONE_WORD 1
#else
#define RAC_STORES_PARTS_AS_ONE_WORD 0
#endif

// How the definitions below are linked, decided once. Compiled on its own,
// as librac, every helper is local to this file (an anonymous namespace).
// In the header-only build (RAC_HEADER_ONLY), Rac.h includes this file into
// each of the program's files: every definition is then inline, and the
// helpers live in the named namespace rac_detail, so that each, Kiir's lock
// among them, is one entity for the whole program however many files
// include it (an inline function that used a file's own helpers would be
// defined differently in each file). Rac's functions and lnko name the
// helpers through a using-directive of their own, which reaches no further
// than their bodies, so that the helpers' names stay out of the user's code.
#if defined(RAC_HEADER_ONLY)
#define RAC_INLINE inline
#define RAC_HELPERS rac_detail
#define RAC_USE_HELPERS using namespace rac_detail
#else
#define RAC_INLINE
#define RAC_HELPERS
#define RAC_USE_HELPERS
#endif

namespace RAC_HELPERS {

// Every product and every sum of two products of parts fits here: the parts
// lie in -2147483647 ... 2147483647, so such a sum stays below 2^63.
using Wide = std::int64_t;

RAC_INLINE constexpr Wide kLargestPart = std::numeric_limits<int>::max();

// The invariant of every value: no part is -2147483648, no denominator 0.
[[maybe_unused]] RAC_INLINE bool holdsValidParts(int sz, int n) {
  return sz != std::numeric_limits<int>::min() && n != std::numeric_limits<int>::min() && n != 0;
}

// The number of trailing zero bits of a non-zero x, with no branch and no
// call.
#if RAC_HAS_TZCNT_ASSEMBLY
// tzcnt, since clang++ would count with bsf, which waits for the old value of
// its output register, and g++ would clear that register first. A CPU
// without BMI1 runs tzcnt (rep bsf) as bsf: the same count for a non-zero x.
RAC_INLINE int countTrailingZeros(std::uint64_t x) {
  assert(x != 0);
  std::uint64_t count;
  __asm__("tzcnt %1, %0" : "=r"(count) : "r"(x) : "cc");
  return static_cast<int>(count);
}
#elif RAC_HAS_COUNT_INSTRUCTION
RAC_INLINE int countTrailingZeros(std::uint64_t x) {
  assert(x != 0);
  return __builtin_ctzll(x);
}
#else
// The top six bits of the lowest set bit times this sequence are unique.
RAC_INLINE constexpr std::uint64_t kDeBruijn = 0x03f79d71b4cb0a89U;
RAC_INLINE constexpr unsigned char kDeBruijnPositions[64] = {
    0,  1,  48, 2,  57, 49, 28, 3,  61, 58, 50, 42, 38, 29, 17, 4,  62, 55, 59, 36, 53, 51,
    43, 22, 45, 39, 33, 30, 24, 18, 12, 5,  63, 47, 56, 27, 60, 41, 37, 16, 54, 35, 52, 21,
    44, 32, 23, 11, 46, 26, 40, 15, 34, 20, 31, 10, 25, 14, 19, 9,  13, 8,  7,  6};

RAC_INLINE int countTrailingZeros(std::uint64_t x) {
  assert(x != 0);
  const std::uint64_t lowest = x & (0U - x);
  return kDeBruijnPositions[(lowest * kDeBruijn) >> 58];
}
#endif

// The magnitudes take the sign as a mask, since g++ would otherwise branch
// on it, and the sign of a random value cannot be predicted.
RAC_INLINE std::uint64_t magnitude(Wide x) {
  const auto bits = static_cast<std::uint64_t>(x);
  const std::uint64_t negative = 0U - (bits >> 63);
  return (bits ^ negative) - negative;
}

// A part's magnitude, at most 2^31, which 32 bits hold.
RAC_INLINE std::uint32_t magnitude(int x) {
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
// counted beside the move. .ci/checks/gcd-loop-x86-64 checks the assembly's
// instructions, and .ci/checks/gcd-step-branch-free that the C++ step keeps
// no branch on every target.
#if RAC_HAS_GCD_ASSEMBLY
// Assembly, whose shape does not turn on what the compiler makes of the C++
// (there it turns on the order of the statements).
RAC_INLINE std::uint64_t oddGcd(std::uint64_t a, std::uint64_t b) {
  assert(a % 2 == 1 && b % 2 == 1);
  std::uint64_t aMinusB = 0;
  std::uint64_t bMinusA = 0;
  // tzcnt is encoded as rep bsf, which a CPU without BMI1 runs as bsf: the
  // same count for a non-zero a - b, and the count is not used when a == b.
  // The loop starts on a 64-byte boundary, which C++ cannot ask for, so that
  // its 39 bytes never span two of the lines in which the CPU fetches and
  // caches decoded code; the padding before it runs once a call.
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
// Tests of 64-bit values, with the halves merged for one test where the
// target would test them one at a time, with a branch between.
#if RAC_TESTS_BY_HALVES
RAC_INLINE bool isOne(std::uint64_t x) {
  return ((static_cast<std::uint32_t>(x) ^ 1U) | static_cast<std::uint32_t>(x >> 32)) == 0;
}

RAC_INLINE bool isZero(std::uint64_t x) {
  return (static_cast<std::uint32_t>(x) | static_cast<std::uint32_t>(x >> 32)) == 0;
}
#else
RAC_INLINE bool isOne(std::uint64_t x) { return x == 1; }

RAC_INLINE bool isZero(std::uint64_t x) { return x == 0; }
#endif

// Whether x < y, for x and y below 2^63, given x - y: then x - y wraps
// around exactly when x < y, and its top bit tells, which the compilers read
// off the subtraction's flags on x86-64 (for x < y, g++ compares once more).
// Where picking by the bit takes a branch, the values are compared.
#if RAC_PICKS_BY_COMPARISON
RAC_INLINE bool below(std::uint64_t x, std::uint64_t y, std::uint64_t /*xMinusY*/) { return x < y; }
#else
RAC_INLINE bool below(std::uint64_t /*x*/, std::uint64_t /*y*/, std::uint64_t xMinusY) {
  return (xMinusY >> 63) != 0;
}
#endif

// x when pick holds, y otherwise, without a branch: the compiler's
// conditional move, or masks where the target has none or the compiler
// would branch.
#if RAC_SELECTS_BY_MASKS
RAC_INLINE std::uint64_t picked(bool pick, std::uint64_t x, std::uint64_t y) {
  const std::uint64_t mask = 0U - static_cast<std::uint64_t>(pick);
  return y ^ ((x ^ y) & mask);
}
#else
RAC_INLINE std::uint64_t picked(bool pick, std::uint64_t x, std::uint64_t y) {
  return pick ? x : y;
}
#endif

// Of a - b and b - a, the one that does not wrap around, given whether
// b < a. Where picking by that takes a branch, the smaller of the two is
// taken, the same one since both values are below 2^63, at the cost of a
// comparison of the two.
#if RAC_PICKS_BY_COMPARISON
RAC_INLINE std::uint64_t difference(bool /*bBelowA*/, std::uint64_t aMinusB,
                                    std::uint64_t bMinusA) {
  return picked(aMinusB < bMinusA, aMinusB, bMinusA);
}
#else
RAC_INLINE std::uint64_t difference(bool bBelowA, std::uint64_t aMinusB, std::uint64_t bMinusA) {
  return picked(bBelowA, aMinusB, bMinusA);
}
#endif

// x >> n, for n below 64, without a branch. Where the target would branch on
// whether n reaches 32, the halves are shifted as 32-bit values, after a
// move of the high half into the low one that a mask chooses.
#if RAC_SHIFTS_BY_HALVES
RAC_INLINE std::uint64_t shiftedRight(std::uint64_t x, int n) {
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
RAC_INLINE std::uint64_t shiftedRight(std::uint64_t x, int n) { return x >> n; }
#endif

RAC_INLINE std::uint64_t oddGcd(std::uint64_t a, std::uint64_t b) {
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
RAC_INLINE Divisor binaryGcd(std::uint64_t a, std::uint64_t b) {
  assert(a != 0 && b != 0);
  const int aTwos = countTrailingZeros(a);
  const int bTwos = countTrailingZeros(b);
  return {oddGcd(a >> aTwos, b >> bTwos), std::min(aTwos, bTwos)};
}

}  // namespace RAC_HELPERS

namespace RAC_HELPERS {

// What Rac(p, q) raises for parts that break the invariant: NullaNevezo for
// a zero denominator, which is tested first, and Tulcsordulas otherwise.
// Out of line, so that the constructor keeps only its tests.
[[noreturn, gnu::cold, gnu::noinline]] RAC_INLINE void throwInvalidParts(int q) {
  if (q == 0) {
    throw Rac::NullaNevezo;
  }
  throw Rac::Tulcsordulas;
}

}  // namespace RAC_HELPERS

RAC_INLINE Rac::Rac() : sz(0), n(1) {}

RAC_INLINE Rac::Rac(int p, int q) {
  RAC_USE_HELPERS;
  // q is 0 or -2147483648 exactly when its low 31 bits are 0: one test,
  // which x86-64 fuses with its branch.
  if ((static_cast<std::uint32_t>(q) & 0x7fffffffU) == 0 || p == std::numeric_limits<int>::min()) {
    throwInvalidParts(q);
  }
  // One store where that is chosen above and the parts are the whole value:
  // the word's bytes are those of the parts in their order.
  if constexpr (RAC_STORES_PARTS_AS_ONE_WORD && sizeof(Rac) == 2 * sizeof(int) &&
                offsetof(Rac, sz) == 0 && offsetof(Rac, n) == sizeof(int)) {
    const std::uint64_t low = static_cast<std::uint32_t>(RAC_IS_BIG_ENDIAN ? q : p);
    const std::uint64_t high = static_cast<std::uint32_t>(RAC_IS_BIG_ENDIAN ? p : q);
    const std::uint64_t parts = low | (high << 32);
    std::memcpy(static_cast<void*>(this), &parts, sizeof parts);
  } else {
    sz = p;
    n = q;
  }
}

namespace RAC_HELPERS {

// The divisor the arithmetic reduces by: the greatest common divisor of the
// magnitudes, or 1 when the numerator's is 0 (the denominator's never is).
// The operators' magnitudes are seldom far apart, and a test for that costs
// them more than it saves.
RAC_INLINE Divisor reducingDivisor(std::uint64_t szMagnitude, std::uint64_t nMagnitude) {
  assert(nMagnitude != 0);
  return szMagnitude == 0 ? Divisor{1, 0} : binaryGcd(szMagnitude, nMagnitude);
}

// The quotients of a and b by an odd divisor of both. Where the target
// divides 64-bit values in hardware, by two divisions; elsewhere, where such
// a division is a library call, by multiplying with the divisor's inverse
// modulo 2^64, which Newton's iteration finds from a start right in the low
// 5 bits, each round squaring the error (four rounds make 80 >= 64 bits).
// docs/performance.md gives the figures.
RAC_INLINE std::pair<std::uint64_t, std::uint64_t> exactQuotients(std::uint64_t a, std::uint64_t b,
                                                                  std::uint64_t odd) {
  assert(odd % 2 == 1 && a % odd == 0 && b % odd == 0);
#if RAC_HAS_64_BIT_DIVISION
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

}  // namespace RAC_HELPERS

// Each operator's result sv starts as a copy of a, whose parts it then
// replaces: no part of a reaches the result. A default Rac() would be a
// call of its own that clang++ does not inline into the library's
// position-independent code, and its parts would then come back through
// memory.
RAC_INLINE Rac Rac::operator+(Rac a) {
  RAC_USE_HELPERS;
  assert(holdsValidParts(sz, n) && holdsValidParts(a.sz, a.n));
  Rac sv = a;
  std::tie(sv.sz, sv.n) = reduced(Wide{sz} * a.n + Wide{a.sz} * n, Wide{n} * a.n);
  return sv;
}

RAC_INLINE Rac Rac::operator-(Rac a) {
  RAC_USE_HELPERS;
  assert(holdsValidParts(sz, n) && holdsValidParts(a.sz, a.n));
  Rac sv = a;
  std::tie(sv.sz, sv.n) = reduced(Wide{sz} * a.n - Wide{a.sz} * n, Wide{n} * a.n);
  return sv;
}

RAC_INLINE Rac Rac::operator*(Rac a) {
  RAC_USE_HELPERS;
  assert(holdsValidParts(sz, n) && holdsValidParts(a.sz, a.n));
  Rac sv = a;
  std::tie(sv.sz, sv.n) = reduced(Wide{sz} * a.sz, Wide{n} * a.n);
  return sv;
}

RAC_INLINE Rac Rac::operator/(Rac a) {
  RAC_USE_HELPERS;
  assert(holdsValidParts(sz, n) && holdsValidParts(a.sz, a.n));
  if (a.sz == 0) {
    throw NullaNevezo;
  }
  Rac sv = a;
  std::tie(sv.sz, sv.n) = reduced(Wide{sz} * a.n, Wide{n} * a.sz);
  return sv;
}

namespace RAC_HELPERS {

// A value with the sign of sz / n - aSz / aN: that difference is
// (sz * aN - aSz * n) / (n * aN), and the product of the denominators only
// contributes its sign.
RAC_INLINE Wide signOfDifference(int sz, int n, int aSz, int aN) {
  assert(holdsValidParts(sz, n) && holdsValidParts(aSz, aN));
  const Wide cross = Wide{sz} * aN - Wide{aSz} * n;
  return (n < 0) == (aN < 0) ? cross : -cross;
}

}  // namespace RAC_HELPERS

RAC_INLINE bool Rac::operator<(Rac a) {
  RAC_USE_HELPERS;
  return signOfDifference(sz, n, a.sz, a.n) < 0;
}

RAC_INLINE bool Rac::operator>(Rac a) {
  RAC_USE_HELPERS;
  return signOfDifference(sz, n, a.sz, a.n) > 0;
}

namespace RAC_HELPERS {

// "(-2147483647/-2147483647)\n", the longest line Kiir writes.
RAC_INLINE constexpr int kLongestLine = 26;

// Writes x in plain decimal so that it ends just before last, and returns
// where it begins.
RAC_INLINE char* decimalEndingAt(char* last, int x) {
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
RAC_INLINE char* lineEndingAt(char* end, int sz, int n) {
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
RAC_INLINE std::mutex& kiirLock() {
  static EverlastingMutex lock;
  return lock.mutex;
}

// Makes the lock while the program starts, before it can start a thread: no
// two threads then ever race to make it, and a checker such as helgrind,
// which does not see the guard of a function's static variable, sees no race.
[[maybe_unused]] RAC_INLINE std::mutex& kiirLockMadeAtStart = kiirLock();

}  // namespace RAC_HELPERS

RAC_INLINE void Rac::Kiir() {
  RAC_USE_HELPERS;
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

namespace RAC_HELPERS {

// The remainder of a by a non-zero b. lnko's magnitudes are at most 2^31,
// so 32 bits hold them, and the narrow division is several times faster
// than the wide one.
RAC_INLINE std::uint32_t remainderOf(std::uint32_t a, std::uint32_t b) {
  assert(b != 0);
  return a % b;
}

// When the larger magnitude is more than 2^kSkewShift times the smaller, one
// remainder is cheaper than the binary steps it saves: each of those takes at
// least one bit off the value it replaces.
RAC_INLINE constexpr int kSkewShift = 8;

// lnko's divisor: the one the arithmetic reduces by, but when one value is
// far below the other, the larger is first replaced by its remainder modulo
// the smaller, so that lnko(1, 2147483647) takes one division instead of
// thirty steps. The smaller and larger are picked without a branch, so that
// an unskewed pair takes none on which value is larger.
RAC_INLINE Divisor lnkoDivisor(std::uint32_t a, std::uint32_t b) {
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

}  // namespace RAC_HELPERS

RAC_INLINE int lnko(int a, int b) {
  RAC_USE_HELPERS;
  const std::uint64_t c = lnkoDivisor(magnitude(a), magnitude(b)).value();
  if (c > kLargestPart) {
    throw Rac::Tulcsordulas;
  }
  return static_cast<int>(c);
}

#undef RAC_INLINE
#undef RAC_HELPERS
#undef RAC_USE_HELPERS
