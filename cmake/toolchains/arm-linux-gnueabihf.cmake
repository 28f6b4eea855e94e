# SPDX-License-Identifier: MIT
# 32-bit ARM with hardware floating point (armhf), with Debian's g++-arm-linux-gnueabihf, run under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(RAC_CROSS_TRIPLE arm-linux-gnueabihf)
set(RAC_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/common/linux-cross.cmake)
