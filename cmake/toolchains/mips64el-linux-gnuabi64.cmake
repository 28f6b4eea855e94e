# SPDX-License-Identifier: MIT
# 64-bit little-endian MIPS (mips64el), with Debian's g++-mips64el-linux-gnuabi64, run under qemu-mips64el.
set(CMAKE_SYSTEM_PROCESSOR mips64el)
set(RAC_CROSS_TRIPLE mips64el-linux-gnuabi64)
set(RAC_QEMU qemu-mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/common/linux-cross.cmake)
