// SPDX-License-Identifier: MIT
// What kiir_threads prints, shared with the test that checks its lines.
#ifndef RAC_TESTS_PROGRAMS_KIIR_THREADS_H
#define RAC_TESTS_PROGRAMS_KIIR_THREADS_H

namespace kiir_threads {

constexpr int kThreads = 4;
constexpr int kValues = 2000;

}  // namespace kiir_threads

#endif  // RAC_TESTS_PROGRAMS_KIIR_THREADS_H
