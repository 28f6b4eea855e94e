// SPDX-License-Identifier: MIT
// RacPortable and lnkoPortable: Rac and lnko as the benchmark's second copy
// of Rac.cpp builds them, with RAC_PORTABLE_GCD (the C++ gcd loop in place
// of the x86-64 assembly) and with Rac.cpp's public names renamed by macros
// (bench/CMakeLists.txt). This declares them from Rac.h under the same
// renaming, beside Rac and lnko themselves.
#ifndef RAC_PORTABLE_H
#define RAC_PORTABLE_H

#include "Rac.h"

// Rac.h once more, past its include guard, with the names renamed; its
// other macros are defined again as they were.
#undef RAC_H
#define Rac RacPortable
#define lnko lnkoPortable
#include "Rac.h"
#undef lnko
#undef Rac

#endif
