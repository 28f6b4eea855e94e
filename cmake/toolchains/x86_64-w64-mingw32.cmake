# SPDX-License-Identifier: MIT
# 64-bit Windows, with Debian's MinGW-w64 g++ (its POSIX thread model, which
# has std::thread), run under wine through common/wine-run in a wine prefix
# of the build folder's own (made once, by the build's target
# rac-wine-prefix, before the tests run), whose one wineserver the tests of
# a ctest run share (common/wine-prefix).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/common/sysroot-only.cmake)
set(RAC_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${RAC_WINE_PREFIX}
                                  ${CMAKE_CURRENT_LIST_DIR}/common/wine-run)
