# SPDX-License-Identifier: MIT
# One consumer test, run as `cmake -DROUTE=... -P consumer.cmake`: it takes
# rac in by ROUTE, builds a program that uses it, runs that program and
# checks what it linked. The variables, given with -D:
#   ROUTE           install, find_package, pkg-config, add_subdirectory,
#                   add_subdirectory_parent or FetchContent
#   RAC_SOURCE_DIR  the rac checkout
#   WORK_DIR        a folder of this test's own, emptied first
#   GENERATOR, MAKE_PROGRAM, CXX   the generator, its tool and the compiler
#   INSTALL_DIR     where the install test leaves its builds and its prefix
#   BUILD_TYPE      the consumer's CMAKE_BUILD_TYPE ("" for none)
#   PACKAGE_ARGS    how find_package finds rac (CMAKE_PREFIX_PATH or rac_DIR)
#   LINKED          the librac archive the program must have linked
#   NOT_LINKED      one it must not have linked
#   PC_NAME, PKG_CONFIG   the pkg-config module (rac, racd or
#                   rac-header-only) and the tool
#   HEADER_ONLY     ON: the route takes in the header-only build
#   FORM            FetchContent's form: folder (SOURCE_DIR), archive (URL of
#                   the source archive that cpack, CPACK, makes here) or git
#                   (GIT_REPOSITORY and the full id of the checkout's HEAD,
#                   read by git, GIT)
# Every program is C++11 with -Wall -Wextra -Werror -pedantic: rac asks
# nothing newer of its users, and its header warns of nothing. What it
# linked is read from the linker's map of the program, which names each
# archive member that went in. The header-only build's programs are the
# example and a program of two files, built by header_only/ (or by hand,
# for pkg-config) with the same warnings: a C++11 project whose programs
# rac::rac-header-only raises to C++17, as it needs, and which link no
# librac.
cmake_minimum_required(VERSION 3.20)

set(consumer_source ${RAC_SOURCE_DIR}/examples/consumer)
set(warnings -Wall -Wextra -Werror -pedantic)
list(JOIN warnings " " warning_flags)
set(strict_cxx11 -DCMAKE_CXX_STANDARD=11 -DCMAKE_CXX_STANDARD_REQUIRED=ON
                 -DCMAKE_CXX_EXTENSIONS=OFF "-DCMAKE_CXX_FLAGS=${warning_flags}")
# What a project that takes rac in from source must not get: rac's tests,
# model, benchmarks, fuzzers and demo, its compile commands and its CPack
# configuration.
set(made_only_at_top_level tests model bench fuzz rac-demo)
set(parent_keeps compile_commands.json CPackConfig.cmake)
set(header_only_source ${CMAKE_CURRENT_LIST_DIR}/header_only)
set(header_only_programs consumer two-files)

function(run)
  execute_process(COMMAND ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# Configures the CMake project in source into the empty folder binary with
# this test's generator, compiler and the remaining arguments, asking
# CMake's file API for its code model.
function(configure source binary)
  file(REMOVE_RECURSE ${binary})
  file(WRITE ${binary}/.cmake/api/v1/query/codemodel-v2 "")
  run(${CMAKE_COMMAND} -S ${source} -B ${binary} -G ${GENERATOR}
      -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${CXX} ${ARGN})
endfunction()

# Configures and builds the consumer project source into binary as C++11,
# with a linker map of its program, and checks that CMake compiled the
# program as C++11.
function(build_consumer source binary)
  configure(${source} ${binary} ${strict_cxx11}
            -DCMAKE_EXE_LINKER_FLAGS=-Wl,-Map=${binary}/consumer.map ${ARGN})
  run(${CMAKE_COMMAND} --build ${binary})
  check_standard(${binary} consumer 11)
endfunction()

# Checks that CMake's code model compiles target's sources as C++expected.
function(check_standard binary target expected)
  file(GLOB index ${binary}/.cmake/api/v1/reply/index-*.json)
  file(READ ${index} json)
  string(JSON codemodel_file GET ${json} reply codemodel-v2 jsonFile)
  file(READ ${binary}/.cmake/api/v1/reply/${codemodel_file} json)
  string(JSON targets GET ${json} configurations 0 targets)
  string(JSON count LENGTH ${targets})
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON name GET ${targets} ${i} name)
    if(name STREQUAL target)
      string(JSON target_file GET ${targets} ${i} jsonFile)
    endif()
  endforeach()
  file(READ ${binary}/.cmake/api/v1/reply/${target_file} json)
  string(JSON standard GET ${json} compileGroups 0 languageStandard standard)
  if(NOT standard STREQUAL expected)
    message(FATAL_ERROR "${target} was compiled as C++${standard}, not C++${expected}")
  endif()
endfunction()

# Runs program and compares what it prints with the file expected_output
# (by default the example's).
function(check_runs program)
  set(expected_output ${consumer_source}/expected_output.txt ${ARGN})
  list(GET expected_output -1 expected_output)
  execute_process(COMMAND ${program} OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
  file(READ ${expected_output} expected)
  if(NOT output STREQUAL expected)
    message(FATAL_ERROR "${program} printed\n${output}instead of\n${expected}")
  endif()
endfunction()

# The linker's map names each archive a member came from as
# archive(member), with the path the link was given, relative to binary or
# not: the archives the program linked are those paths made real.
function(check_linked binary linked not_linked)
  file(READ ${binary}/consumer.map map)
  string(REGEX MATCHALL "[^ \t\r\n()]+\\.a\\(" members "${map}")
  set(archives "")
  foreach(member ${members})
    string(REGEX REPLACE "\\($" "" archive ${member})
    file(REAL_PATH ${archive} archive BASE_DIRECTORY ${binary})
    list(APPEND archives ${archive})
  endforeach()
  list(REMOVE_DUPLICATES archives)
  file(REAL_PATH ${linked} linked)
  if(NOT linked IN_LIST archives)
    message(FATAL_ERROR "the program did not link ${linked}; it linked ${archives}")
  endif()
  if(not_linked)
    file(REAL_PATH ${not_linked} not_linked)
    if(not_linked IN_LIST archives)
      message(FATAL_ERROR "the program linked ${not_linked}")
    endif()
  endif()
endfunction()

# The header-only programs in binary print what they should, and each
# one's map (PROGRAM.map) names no librac: the linker was given none, static
# or shared.
function(check_header_only_programs binary)
  check_runs(${binary}/consumer)
  check_runs(${binary}/two-files ${header_only_source}/two_files/expected_output.txt)
  foreach(program ${header_only_programs})
    file(READ ${binary}/${program}.map map)
    string(REGEX MATCH "[^ \t\r\n()]*librac[^ \t\r\n()/]*\\.(a|so)" library "${map}")
    if(library)
      message(FATAL_ERROR "the header-only ${program} was linked with ${library}")
    endif()
  endforeach()
endfunction()

# Configures and builds header_only/ into WORK_DIR as a C++11 project,
# which takes rac in by route with the remaining arguments, and checks its
# programs: rac::rac-header-only raised them to C++17, and they run and link
# no librac.
function(build_header_only route)
  configure(${header_only_source} ${WORK_DIR} ${strict_cxx11} -DRAC_ROUTE=${route}
            -DRAC_SOURCE_DIR=${RAC_SOURCE_DIR} ${ARGN})
  run(${CMAKE_COMMAND} --build ${WORK_DIR})
  foreach(program ${header_only_programs})
    check_standard(${WORK_DIR} ${program} 17)
  endforeach()
  check_header_only_programs(${WORK_DIR})
endfunction()

# rac, taken in from source with its build folder rac_binary, made only the
# library, and the parent in binary kept its own settings.
function(check_library_alone binary rac_binary)
  foreach(own ${made_only_at_top_level})
    if(EXISTS ${rac_binary}/${own})
      message(FATAL_ERROR "taken in from source, rac made ${rac_binary}/${own}")
    endif()
  endforeach()
  foreach(own ${parent_keeps})
    if(EXISTS ${binary}/${own})
      message(FATAL_ERROR "taken in from source, rac made ${binary}/${own}")
    endif()
  endforeach()
endfunction()

# A Release and a Debug build of rac, installed into one prefix that is
# named only when they install, as the README does; the installed demo
# prints what it should.
function(route_install)
  file(REMOVE_RECURSE ${INSTALL_DIR})
  foreach(type Release Debug)
    string(TOLOWER ${type} build)
    configure(${RAC_SOURCE_DIR} ${INSTALL_DIR}/${build} --preset library
              -DCMAKE_BUILD_TYPE=${type} -DCMAKE_INSTALL_LIBDIR=lib)
    run(${CMAKE_COMMAND} --build ${INSTALL_DIR}/${build})
    run(${CMAKE_COMMAND} --install ${INSTALL_DIR}/${build} --prefix ${INSTALL_DIR}/prefix)
    if(type STREQUAL Release)
      execute_process(COMMAND ${INSTALL_DIR}/prefix/bin/rac-demo OUTPUT_VARIABLE demo
                      COMMAND_ERROR_IS_FATAL ANY)
      file(READ ${RAC_SOURCE_DIR}/tests/demo_output.txt expected)
      if(NOT demo STREQUAL expected)
        message(FATAL_ERROR "the installed rac-demo printed\n${demo}")
      endif()
    endif()
  endforeach()
endfunction()

function(route_find_package)
  if(HEADER_ONLY)
    build_header_only(find_package ${PACKAGE_ARGS})
    return()
  endif()
  build_consumer(${consumer_source} ${WORK_DIR} ${PACKAGE_ARGS} -DCMAKE_BUILD_TYPE=${BUILD_TYPE})
  check_runs(${WORK_DIR}/consumer)
  check_linked(${WORK_DIR} "${LINKED}" "${NOT_LINKED}")
endfunction()

# Compiles and links the example with the flags that pkg-config gives for
# PC_NAME, from the install's pkg-config folder alone.
function(route_pkg-config)
  file(REMOVE_RECURSE ${WORK_DIR})
  file(MAKE_DIRECTORY ${WORK_DIR})
  set(ENV{PKG_CONFIG_LIBDIR} ${INSTALL_DIR}/prefix/lib/pkgconfig)
  unset(ENV{PKG_CONFIG_PATH})
  execute_process(COMMAND ${PKG_CONFIG} --cflags --libs ${PC_NAME} OUTPUT_VARIABLE flags
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  if(HEADER_ONLY)
    run(${CXX} -std=c++17 ${warnings} ${consumer_source}/main.cpp ${flags}
        -Wl,-Map=${WORK_DIR}/consumer.map -o ${WORK_DIR}/consumer)
    run(${CXX} -std=c++17 ${warnings} ${header_only_source}/two_files/first.cpp
        ${header_only_source}/two_files/second.cpp ${flags}
        -Wl,-Map=${WORK_DIR}/two-files.map -o ${WORK_DIR}/two-files)
    check_header_only_programs(${WORK_DIR})
    return()
  endif()
  run(${CXX} -std=c++11 ${warnings} ${consumer_source}/main.cpp ${flags}
      -Wl,-Map=${WORK_DIR}/consumer.map -o ${WORK_DIR}/consumer)
  check_runs(${WORK_DIR}/consumer)
  check_linked(${WORK_DIR} "${LINKED}" "${NOT_LINKED}")
endfunction()

function(route_add_subdirectory)
  if(HEADER_ONLY)
    build_header_only(add_subdirectory)
    check_library_alone(${WORK_DIR} ${WORK_DIR}/rac)
    return()
  endif()
  build_consumer(${consumer_source} ${WORK_DIR} -DRAC_SOURCE_DIR=${RAC_SOURCE_DIR})
  check_runs(${WORK_DIR}/consumer)
  check_linked(${WORK_DIR} ${WORK_DIR}/rac/librac.a "")
  check_library_alone(${WORK_DIR} ${WORK_DIR}/rac)
endfunction()

# The parent declares BUILD_SHARED_LIBS after add_subdirectory(rac) and
# checks that it keeps its own value and its empty CMAKE_PROJECT_VERSION;
# from the second configure on, its cache entry is there before rac, which
# follows it.
function(route_add_subdirectory_parent)
  set(parent ${CMAKE_CURRENT_LIST_DIR}/parent)
  configure(${parent} ${WORK_DIR} -DRAC_SOURCE_DIR=${RAC_SOURCE_DIR}
            -DEXPECTED_RAC_TYPE=STATIC_LIBRARY)
  run(${CMAKE_COMMAND} -S ${parent} -B ${WORK_DIR} -DEXPECTED_RAC_TYPE=SHARED_LIBRARY)
endfunction()

# Makes the source archive of the checkout in the build folder binary and
# sets out to its path.
function(make_source_archive binary out)
  configure(${RAC_SOURCE_DIR} ${binary} --preset library)
  run(${CPACK} --config ${binary}/CPackSourceConfig.cmake -B ${binary})
  file(GLOB archive ${binary}/rac-*-source.tar.gz)
  list(LENGTH archive count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made '${archive}', not one source archive")
  endif()
  set(${out} ${archive} PARENT_SCOPE)
endfunction()

function(route_FetchContent)
  if(HEADER_ONLY)
    build_header_only(FetchContent)
    check_library_alone(${WORK_DIR} ${WORK_DIR}/_deps/rac-build)
    return()
  endif()
  set(form_args -DRAC_SOURCE_DIR=${RAC_SOURCE_DIR})
  if(FORM STREQUAL archive)
    make_source_archive(${WORK_DIR}-archive archive)
    set(form_args -DRAC_ARCHIVE=${archive})
  elseif(FORM STREQUAL git)
    execute_process(COMMAND ${GIT} -C ${RAC_SOURCE_DIR} rev-parse HEAD OUTPUT_VARIABLE commit
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(form_args -DRAC_GIT_REPOSITORY=${RAC_SOURCE_DIR} -DRAC_GIT_TAG=${commit})
  endif()
  build_consumer(${CMAKE_CURRENT_LIST_DIR}/fetch_content ${WORK_DIR} ${form_args})
  check_runs(${WORK_DIR}/consumer)
  check_linked(${WORK_DIR} ${WORK_DIR}/_deps/rac-build/librac.a "")
  check_library_alone(${WORK_DIR} ${WORK_DIR}/_deps/rac-build)
endfunction()

cmake_language(CALL route_${ROUTE})
