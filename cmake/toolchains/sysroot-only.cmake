# SPDX-License-Identifier: MIT
# What every cross toolchain file shares: libraries, headers and packages come
# from the target's sysroot (CMAKE_FIND_ROOT_PATH) alone, programs from the
# host.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
