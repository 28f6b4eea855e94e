# SPDX-License-Identifier: MIT
# 64-bit ARM (arm64), with Debian's g++-aarch64-linux-gnu, run under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(RAC_CROSS_TRIPLE aarch64-linux-gnu)
set(RAC_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/common/linux-cross.cmake)
