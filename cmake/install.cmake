# SPDX-License-Identifier: MIT
# Install rules, the CMake package (installed and in the build tree), rac.pc,
# rac-header-only.pc and the CPack archives. Debian's packages are built
# from debian/.
#
# Components: Runtime (the shared library), Development (the header and,
# beside it, Rac.cpp for the header-only build, the archive or the .so
# link, the CMake package, the pkg-config files and the licence) and Demo
# (rac-demo, unless RAC_INSTALL_DEMO is off).
include(CMakePackageConfigHelpers)
set(RAC_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/rac)
set(RAC_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS rac rac-header-only EXPORT racTargets
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime
                NAMELINK_COMPONENT Development
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development)
# Rac.h includes Rac.cpp from its own folder in the header-only build.
install(FILES Rac.h Rac.cpp DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Development)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT Development)
find_program(RAC_GZIP gzip)
mark_as_advanced(RAC_GZIP)
# Compresses FILE into FILE.gz as Debian asks (-9, no name or time in the
# header, so that the bytes are the same on every architecture).
function(rac_gzip file)
  execute_process(COMMAND ${RAC_GZIP} -9nc ${file} OUTPUT_FILE ${file}.gz COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# A shared install's demo on an ELF system finds librac.so.1 by a run path
# from its own place ($ORIGIN), so that an install into any prefix runs; in
# a library directory that the system searches it has none. It is linked
# apart from the build tree's rac-demo with that run path: to edit the path
# at install, CMake would pad the build tree's with ':', an empty element,
# which makes the loader search the current folder.
set(RAC_INSTALLED_DEMO rac-demo)
if(RAC_INSTALL_DEMO AND RAC_LIBRARY_TYPE STREQUAL "SHARED_LIBRARY" AND NOT WIN32 AND NOT APPLE)
  set(RAC_INSTALLED_DEMO rac-demo-installed)
  rac_add_demo(${RAC_INSTALLED_DEMO})
  set_target_properties(${RAC_INSTALLED_DEMO} PROPERTIES
    OUTPUT_NAME rac-demo
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/installed
    BUILD_WITH_INSTALL_RPATH ON)
  set(RAC_SYSTEM_LIBDIRS ${CMAKE_PLATFORM_IMPLICIT_LINK_DIRECTORIES}
                         ${CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES})
  if(NOT CMAKE_INSTALL_FULL_LIBDIR IN_LIST RAC_SYSTEM_LIBDIRS)
    file(RELATIVE_PATH RAC_LIBDIR_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
         ${CMAKE_INSTALL_FULL_LIBDIR})
    set_target_properties(${RAC_INSTALLED_DEMO} PROPERTIES
                          INSTALL_RPATH "$ORIGIN/${RAC_LIBDIR_FROM_BINDIR}")
  endif()
endif()
if(RAC_INSTALL_DEMO)
  install(TARGETS ${RAC_INSTALLED_DEMO} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Demo)
  configure_file(man/rac-demo.1.in man/rac-demo.1 @ONLY)
  set(RAC_MANUAL ${PROJECT_BINARY_DIR}/man/rac-demo.1)
  if(RAC_GZIP)
    rac_gzip(${RAC_MANUAL})
    set(RAC_MANUAL ${RAC_MANUAL}.gz)
  endif()
  install(FILES ${RAC_MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Demo)
endif()

# The targets files hold one file per configuration, so a Debug build
# (libracd) and a Release build can share a prefix.
install(EXPORT racTargets NAMESPACE rac:: DESTINATION ${RAC_CMAKE_DIR} COMPONENT Development)
export(EXPORT racTargets NAMESPACE rac:: FILE ${PROJECT_BINARY_DIR}/racTargets.cmake)
configure_package_config_file(cmake/racConfig.cmake.in racConfig.cmake
                              INSTALL_DESTINATION ${RAC_CMAKE_DIR})
write_basic_package_version_file(racConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/racConfig.cmake ${PROJECT_BINARY_DIR}/racConfigVersion.cmake
        DESTINATION ${RAC_CMAKE_DIR} COMPONENT Development)

# rac.pc names the library of its build (rac, or racd for Debug) and is
# itself named so, as racd.pc for Debug, for the same reason. It finds the
# prefix from its own place, so the tree can be installed anywhere (cmake
# --install --prefix) or moved; a build for /usr names /usr, so that
# pkg-config knows its folders as the system's and leaves them out.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(RAC_PC_PREFIX /usr)
else()
  file(RELATIVE_PATH RAC_PC_PREFIX_FROM_PCDIR /${RAC_PKGCONFIG_DIR} /)
  string(REGEX REPLACE "/$" "" RAC_PC_PREFIX_FROM_PCDIR ${RAC_PC_PREFIX_FROM_PCDIR})
  set(RAC_PC_PREFIX "\${pcfiledir}/${RAC_PC_PREFIX_FROM_PCDIR}")
endif()
# Its users get the defines that the CMake target gives its own (RAC_SHARED
# for a DLL's).
get_target_property(RAC_USAGE_DEFINES rac INTERFACE_COMPILE_DEFINITIONS)
set(RAC_PC_DEFINES "")
if(RAC_USAGE_DEFINES)
  list(TRANSFORM RAC_USAGE_DEFINES PREPEND " -D")
  list(JOIN RAC_USAGE_DEFINES "" RAC_PC_DEFINES)
endif()
configure_file(cmake/rac.pc.in rac.pc.in @ONLY)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/$<TARGET_FILE_BASE_NAME:rac>.pc
     INPUT ${PROJECT_BINARY_DIR}/rac.pc.in)
install(FILES ${PROJECT_BINARY_DIR}/$<TARGET_FILE_BASE_NAME:rac>.pc
        DESTINATION ${RAC_PKGCONFIG_DIR} COMPONENT Development)
# rac-header-only.pc names no library, so every build type writes the same
# file.
configure_file(cmake/rac-header-only.pc.in rac-header-only.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/rac-header-only.pc
        DESTINATION ${RAC_PKGCONFIG_DIR} COMPONENT Development)

# Archives. `cpack` makes one archive (TGZ) of the whole install, named for
# the library it holds (rac-VERSION-Linux-static.tar.gz, or -shared); `cpack
# --config CPackSourceConfig.cmake` makes the source archive. Their bytes
# depend on the files alone: cmake/reproducible-archives.cmake rewrites
# them in a fixed order, and with SOURCE_DATE_EPOCH set every file has that
# time. CPack's configuration belongs to the top-level project, so a parent
# that takes this one in keeps its own.
if(NOT RAC_TOP_LEVEL)
  return()
endif()
if(RAC_LIBRARY_TYPE STREQUAL "SHARED_LIBRARY")
  set(RAC_LIBRARY_KIND shared)
else()
  set(RAC_LIBRARY_KIND static)
endif()

set(CPACK_GENERATOR TGZ)
set(CPACK_PACKAGE_NAME rac)
set(CPACK_PACKAGE_VENDOR "the Rac authors")
set(CPACK_PACKAGE_CONTACT "the Rac authors <maintainers@users.noreply.c-seed-74f2762f.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_PACKAGE_FILE_NAME
    ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${RAC_LIBRARY_KIND})
# The source archive of a git checkout holds what `git ls-files` lists
# (cpack-project-config.cmake.in copies it out when cpack runs). Outside git,
# as in an unpacked source archive, it holds the source folder's files less
# git's folder and whatever .gitignore names (the build folders, what
# dpkg-buildpackage leaves), so that the list of what is ignored is kept in
# one place.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-source)
find_package(Git QUIET)
include(${PROJECT_SOURCE_DIR}/cmake/source-ignore.cmake)
rac_source_ignore_files(${PROJECT_SOURCE_DIR} CPACK_SOURCE_IGNORE_FILES)

configure_file(cmake/cpack-project-config.cmake.in CPackProjectConfig.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/reproducible-archives.cmake)
include(CPack)
