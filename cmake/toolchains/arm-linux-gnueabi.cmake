# SPDX-License-Identifier: MIT
# 32-bit ARM with software floating point (armel), with Debian's
# g++-arm-linux-gnueabi, whose default is Debian's armel baseline, ARMv5TE;
# run under qemu-arm as an ARM926EJ-S, an ARMv5TE core, so that an
# instruction of a later architecture stops the tests.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(RAC_CROSS_TRIPLE arm-linux-gnueabi)
set(RAC_QEMU qemu-arm)
set(RAC_QEMU_OPTIONS -cpu arm926)
include(${CMAKE_CURRENT_LIST_DIR}/common/linux-cross.cmake)
