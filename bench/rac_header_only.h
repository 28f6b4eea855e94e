// SPDX-License-Identifier: MIT
// RacHeaderOnly and lnkoHeaderOnly: Rac and lnko in the header-only build
// (RAC_HEADER_ONLY), compiled into the benchmark's own file and inlinable
// there, under other names, beside the library's Rac and lnko.
#ifndef RAC_HEADER_ONLY_H
#define RAC_HEADER_ONLY_H

#include "Rac.h"

// Rac.h once more, past its include guard, in the header-only build and with
// the names renamed; it includes Rac.cpp, whose helpers live in a namespace
// of their own. Its version macros are defined again as they were, and
// RAC_API anew, as the build asks.
#undef RAC_H
#undef RAC_API
#define RAC_HEADER_ONLY
#define Rac RacHeaderOnly
#define lnko lnkoHeaderOnly
#include "Rac.h"
#undef lnko
#undef Rac
#undef RAC_HEADER_ONLY

#endif
