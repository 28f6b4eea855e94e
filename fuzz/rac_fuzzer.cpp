// SPDX-License-Identifier: MIT
// Fuzz target: decodes an operation and two values over the whole int range,
// runs the operation on Rac and checks the outcome against the exact 128-bit
// model. A mismatch aborts; so does any exception other than Rac::Kivetel,
// which escapes to std::terminate.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "rac_outcome.h"
#include "wide_reference.h"

namespace {

// Input layout: one byte chooses the operation, then four little-endian
// 32-bit parts a.sz, a.n, b.sz, b.n. Missing bytes read as zero.
struct Decoded {
  unsigned operation = 0;
  int parts[4] = {0, 0, 0, 0};
};

Decoded decode(const std::uint8_t* data, std::size_t size) {
  std::uint8_t bytes[17] = {};
  if (size > 0) {  // data may be null when size is 0
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
  }
  Decoded d;
  d.operation = bytes[0];
  for (std::size_t k = 0; k < 4; ++k) {
    const std::uint8_t* part = bytes + 1 + 4 * k;
    const std::uint32_t bits =
        part[0] | part[1] << 8 | part[2] << 16 | static_cast<std::uint32_t>(part[3]) << 24;
    std::memcpy(&d.parts[k], &bits, sizeof bits);  // two's complement
  }
  return d;
}

void expectSame(const std::string& actual, const std::string& expected, const std::string& what,
                const Decoded& d) {
  if (actual == expected) {
    return;
  }
  std::fprintf(stderr, "%s on %d/%d and %d/%d: got \"%s\", expected \"%s\"\n", what.c_str(),
               d.parts[0], d.parts[1], d.parts[2], d.parts[3], actual.c_str(), expected.c_str());
  std::abort();
}

// Kiir flushes after a bare integer only.
void checkKiirFlushes(int p, int q, const Decoded& d) {
  try {
    Rac r(p, q);
    CoutCapture capture;
    r.Kiir();
    const std::string flushes = std::to_string(capture.flushes());
    expectSame(flushes, q == 1 ? "1" : "0", "Kiir's flushes", d);
  } catch (Rac::Kivetel) {
    // Construction's outcome is checked on its own.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Decoded d = decode(data, size);
  const int aSz = d.parts[0];
  const int aN = d.parts[1];
  const int bSz = d.parts[2];
  const int bN = d.parts[3];
  static const char kOperators[] = {'+', '-', '*', '/', '<', '>'};
  const unsigned choice = d.operation % 9;
  if (choice < 6) {
    const char op = kOperators[choice];
    expectSame(outcome(aSz, aN, op, bSz, bN), wide_reference::outcome(aSz, aN, op, bSz, bN),
               std::string("operator") + op, d);
  } else if (choice == 6) {
    expectSame(constructed(aSz, aN), wide_reference::constructed(aSz, aN), "construction", d);
  } else if (choice == 7) {
    expectSame(lnkoOutcome(aSz, aN), wide_reference::lnkoOutcome(aSz, aN), "lnko", d);
  } else {
    checkKiirFlushes(aSz, aN, d);
  }
  return 0;
}
