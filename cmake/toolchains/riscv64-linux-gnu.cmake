# SPDX-License-Identifier: MIT
# 64-bit RISC-V (riscv64), with Debian's g++-riscv64-linux-gnu, run under qemu-riscv64.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(RAC_CROSS_TRIPLE riscv64-linux-gnu)
set(RAC_QEMU qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/common/linux-cross.cmake)
