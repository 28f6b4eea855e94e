// SPDX-License-Identifier: MIT
// What the second file of the two-file program gives the first.
#ifndef RAC_TWO_FILES_SECOND_H
#define RAC_TWO_FILES_SECOND_H

#include <mutex>

// Prints 1/2 - 1/3, 1/2 / 1/3 and lnko(-12, 18), one a line, and whether
// 1/2 > 1/3, with Rac as this file compiles it.
void printFromSecondFile();

// Kiir's lock as this file sees it.
const std::mutex* kiirLockOfSecondFile();

#endif  // RAC_TWO_FILES_SECOND_H
