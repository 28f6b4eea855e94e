// SPDX-License-Identifier: MIT
// What the proofs read: Rac.cpp itself, compiled with this file's functions,
// which hand the internal pieces to the evaluator one at a time with plain
// integer arguments and results. Each wrapper only calls the piece it is
// named after, so its optimised body is that piece's as clang++ inlines it.
// prove.py compiles this file with RAC_PROOF_NAMESPACES defined as a list of
// using-directives for the named namespaces Rac.cpp opens, so that the pieces
// are found whichever namespace holds them.
#include "../Rac.cpp"  // NOLINT(bugprone-suspicious-include): what the proofs read

#ifndef RAC_PROOF_NAMESPACES
#define RAC_PROOF_NAMESPACES
#endif
RAC_PROOF_NAMESPACES

extern "C" {

int proof_countTrailingZeros(std::uint64_t x) { return countTrailingZeros(x); }

std::uint64_t proof_magnitudeWide(std::int64_t x) { return magnitude(Wide{x}); }

std::uint32_t proof_magnitudePart(int x) { return magnitude(x); }

std::uint64_t proof_oddGcd(std::uint64_t a, std::uint64_t b) { return oddGcd(a, b); }

int proof_binaryGcdTwos(std::uint64_t a, std::uint64_t b) { return binaryGcd(a, b).twos; }

std::uint64_t proof_exactQuotientFirst(std::uint64_t a, std::uint64_t b, std::uint64_t odd) {
  return exactQuotients(a, b, odd).first;
}

std::uint64_t proof_exactQuotientSecond(std::uint64_t a, std::uint64_t b, std::uint64_t odd) {
  return exactQuotients(a, b, odd).second;
}

// The reduced parts as the low and high halves of one value.
std::uint64_t proof_reduced(std::int64_t sz, std::int64_t n) {
  const auto [szPart, nPart] = reduced(sz, n);
  return (std::uint64_t{static_cast<std::uint32_t>(nPart)} << 32) |
         static_cast<std::uint32_t>(szPart);
}

std::int64_t proof_signOfDifference(int sz, int n, int aSz, int aN) {
  return signOfDifference(sz, n, aSz, aN);
}

}  // extern "C"
