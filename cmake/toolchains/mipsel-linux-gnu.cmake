# SPDX-License-Identifier: MIT
# 32-bit little-endian MIPS (mipsel), with Debian's g++-mipsel-linux-gnu, run under qemu-mipsel.
set(CMAKE_SYSTEM_PROCESSOR mipsel)
set(RAC_CROSS_TRIPLE mipsel-linux-gnu)
set(RAC_QEMU qemu-mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/common/linux-cross.cmake)
