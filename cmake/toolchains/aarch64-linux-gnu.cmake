# SPDX-License-Identifier: MIT
# 64-bit ARM (arm64), with Debian's g++-aarch64-linux-gnu, run under
# qemu-aarch64 as a Cortex-A53, a plain ARMv8-A core of Debian's arm64
# baseline. qemu's default CPU has SVE, for which glibc picks its SVE string
# functions, and qemu emulates those slowly: the tests take a sixth longer
# there, or more.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(RAC_CROSS_TRIPLE aarch64-linux-gnu)
set(RAC_QEMU qemu-aarch64)
set(RAC_QEMU_OPTIONS -cpu cortex-a53)
include(${CMAKE_CURRENT_LIST_DIR}/common/linux-cross.cmake)
