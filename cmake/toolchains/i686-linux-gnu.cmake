# SPDX-License-Identifier: MIT
# 32-bit x86 (i386), with Debian's g++-i686-linux-gnu, run under qemu-i386.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(RAC_CROSS_TRIPLE i686-linux-gnu)
set(RAC_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/common/linux-cross.cmake)
# qemu-i386 7.2 hangs when a dynamically linked program starts a thread;
# statically linked programs run.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
