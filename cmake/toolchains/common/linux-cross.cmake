# SPDX-License-Identifier: MIT
# What the Linux toolchain files in the folder above share (this one is not
# for picking): Debian's cross compiler for RAC_CROSS_TRIPLE, its sysroot,
# and qemu-user (RAC_QEMU, with the options in RAC_QEMU_OPTIONS if any) to
# run what they build, so that ctest runs every test on the host unchanged.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${RAC_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${RAC_CROSS_TRIPLE}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${RAC_CROSS_TRIPLE})
include(${CMAKE_CURRENT_LIST_DIR}/sysroot-only.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR ${RAC_QEMU} ${RAC_QEMU_OPTIONS} -L /usr/${RAC_CROSS_TRIPLE})
