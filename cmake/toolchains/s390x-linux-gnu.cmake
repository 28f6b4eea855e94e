# SPDX-License-Identifier: MIT
# big-endian 64-bit IBM Z (s390x), with Debian's g++-s390x-linux-gnu, run under qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(RAC_CROSS_TRIPLE s390x-linux-gnu)
set(RAC_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/common/linux-cross.cmake)
