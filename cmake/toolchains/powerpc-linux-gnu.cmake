# SPDX-License-Identifier: MIT
# 32-bit big-endian POWER (powerpc), with Debian's g++-powerpc-linux-gnu, run under qemu-ppc.
set(CMAKE_SYSTEM_PROCESSOR powerpc)
set(RAC_CROSS_TRIPLE powerpc-linux-gnu)
set(RAC_QEMU qemu-ppc)
include(${CMAKE_CURRENT_LIST_DIR}/common/linux-cross.cmake)
