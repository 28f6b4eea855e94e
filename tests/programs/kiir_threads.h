// SPDX-License-Identifier: MIT
// What kiir_threads prints, and the ways it can be run, shared with the test
// that checks its lines.
#ifndef RAC_TESTS_PROGRAMS_KIIR_THREADS_H
#define RAC_TESTS_PROGRAMS_KIIR_THREADS_H

namespace kiir_threads {

constexpr int kThreads = 8;
constexpr int kValues = 2000;

// The argument that makes the program free std::cout from stdio first.
constexpr char kUnsynchronised[] = "unsynchronised";
// The argument that makes the program give std::cout a buffer that refuses
// every character, so that every write fails.
constexpr char kFailing[] = "failing";

}  // namespace kiir_threads

#endif  // RAC_TESTS_PROGRAMS_KIIR_THREADS_H
