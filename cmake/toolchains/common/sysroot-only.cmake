# SPDX-License-Identifier: MIT
# What every toolchain file in the folder above shares (this one is not for
# picking): libraries, headers and packages come from the target's sysroot
# (CMAKE_FIND_ROOT_PATH) alone, programs from the host.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
