// SPDX-License-Identifier: MIT
// Fuzz target: decodes two values over the whole int range and runs the model
// check of model_check.h on them (their construction, printing and flushes,
// every operator, and lnko on each pair of parts) against the exact
// model. A mismatch aborts; so does any exception other than Rac::Kivetel,
// which escapes to std::terminate.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model_check.h"

namespace {

// Input layout: four little-endian 32-bit parts a.sz, a.n, b.sz, b.n.
// Missing bytes read as zero; bytes beyond them are ignored.
constexpr std::size_t kPartBytes = 4;
constexpr std::size_t kInputBytes = 4 * kPartBytes;

int partAt(const std::uint8_t* bytes) {
  std::uint32_t bits = 0;
  for (std::size_t k = 0; k < kPartBytes; ++k) {
    bits |= static_cast<std::uint32_t>(bytes[k]) << (8 * k);
  }
  int part = 0;
  std::memcpy(&part, &bits, sizeof part);  // two's complement
  return part;
}

Operands decode(const std::uint8_t* data, std::size_t size) {
  std::uint8_t bytes[kInputBytes] = {};
  if (size > 0) {  // data may be null when size is 0
    std::memcpy(bytes, data, size < kInputBytes ? size : kInputBytes);
  }
  return {partAt(bytes), partAt(bytes + kPartBytes), partAt(bytes + 2 * kPartBytes),
          partAt(bytes + 3 * kPartBytes)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string mismatch = model_check::firstMismatch(decode(data, size));
  if (!mismatch.empty()) {
    std::fprintf(stderr, "%s\n", mismatch.c_str());
    std::abort();
  }
  return 0;
}
