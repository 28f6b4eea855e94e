# SPDX-License-Identifier: MIT
# 64-bit little-endian POWER (ppc64el), with Debian's g++-powerpc64le-linux-gnu, run under qemu-ppc64le.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(RAC_CROSS_TRIPLE powerpc64le-linux-gnu)
set(RAC_QEMU qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/common/linux-cross.cmake)
