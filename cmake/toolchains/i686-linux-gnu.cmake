# SPDX-License-Identifier: MIT
# 32-bit x86 (i386), with Debian's g++-i686-linux-gnu, run on the host where
# its kernel runs 32-bit x86 programs, else under qemu-i386.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(RAC_CROSS_TRIPLE i686-linux-gnu)
set(RAC_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/common/linux-cross.cmake)
# qemu-i386 7.2 hangs when a dynamically linked program starts a thread;
# statically linked programs run. Linked statically, the programs hold the
# sysroot's libraries and run the same on the host as under qemu.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# An x86-64 kernel built to run 32-bit x86 programs, as most of Debian's
# i386 users run them, runs the tests itself, many times faster than
# qemu-i386: the sysroot's loader answering --version shows it does.
execute_process(COMMAND /usr/${RAC_CROSS_TRIPLE}/lib/ld-linux.so.2 --version
                RESULT_VARIABLE loader_status OUTPUT_QUIET ERROR_QUIET)
if(loader_status STREQUAL "0")
  set(CMAKE_CROSSCOMPILING_EMULATOR "")
  set(i386_runner "on the host, whose kernel runs 32-bit x86 programs")
else()
  set(i386_runner "under ${RAC_QEMU}: the host's kernel runs no 32-bit x86 program")
endif()
# Said once, although CMake reads this file more than once.
get_property(runner_said GLOBAL PROPERTY RAC_I386_RUNNER_SAID)
if(NOT CMAKE_IN_TRY_COMPILE AND NOT runner_said)
  message(STATUS "The i386 programs run ${i386_runner}")
  set_property(GLOBAL PROPERTY RAC_I386_RUNNER_SAID TRUE)
endif()
