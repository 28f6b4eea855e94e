// SPDX-License-Identifier: MIT
// A stream buffer that takes no character, as a full disk does: every write
// to a stream that uses it fails.
#ifndef RAC_TESTS_PROGRAMS_REFUSING_BUFFER_H
#define RAC_TESTS_PROGRAMS_REFUSING_BUFFER_H

#include <streambuf>

struct RefusingBuffer : std::streambuf {
  int_type overflow(int_type /*c*/) override { return traits_type::eof(); }
};

#endif  // RAC_TESTS_PROGRAMS_REFUSING_BUFFER_H
