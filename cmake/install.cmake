# SPDX-License-Identifier: MIT
# Install rules, the CMake package (installed and in the build tree), rac.pc
# and the CPack packages.
#
# Components: Runtime (the shared library), Development (the header, the
# archive or the .so link, the CMake package, rac.pc and the licence) and
# Demo (rac-demo, unless RAC_INSTALL_DEMO is off).
include(CMakePackageConfigHelpers)
set(RAC_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/rac)
set(RAC_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS rac EXPORT racTargets
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime
                NAMELINK_COMPONENT Development
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development)
install(FILES Rac.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Development)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT Development)
find_program(RAC_GZIP gzip)
mark_as_advanced(RAC_GZIP)
# Compresses FILE into FILE.gz as Debian asks (-9, no name or time in the
# header, so that the bytes are the same on every architecture).
function(rac_gzip file)
  execute_process(COMMAND ${RAC_GZIP} -9nc ${file} OUTPUT_FILE ${file}.gz COMMAND_ERROR_IS_FATAL ANY)
endfunction()

if(RAC_INSTALL_DEMO)
  install(TARGETS rac-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Demo)
  configure_file(man/rac-demo.1.in man/rac-demo.1 @ONLY)
  set(RAC_MANUAL ${PROJECT_BINARY_DIR}/man/rac-demo.1)
  if(RAC_GZIP)
    rac_gzip(${RAC_MANUAL})
    set(RAC_MANUAL ${RAC_MANUAL}.gz)
  endif()
  install(FILES ${RAC_MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Demo)
endif()

# The targets files hold one file per configuration, so a Debug build
# (librac'd') and a Release build can share a prefix.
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
# --install --prefix) or moved.
file(RELATIVE_PATH RAC_PC_PREFIX_FROM_PCDIR /${RAC_PKGCONFIG_DIR} /)
string(REGEX REPLACE "/$" "" RAC_PC_PREFIX_FROM_PCDIR ${RAC_PC_PREFIX_FROM_PCDIR})
set(RAC_PC_DEFINES "")
if(RAC_LIBRARY_TYPE STREQUAL "SHARED_LIBRARY")
  set(RAC_PC_DEFINES " -DRAC_SHARED")  # as the CMake target's users get it
endif()
configure_file(cmake/rac.pc.in rac.pc.in @ONLY)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/$<TARGET_FILE_BASE_NAME:rac>.pc
     INPUT ${PROJECT_BINARY_DIR}/rac.pc.in)
install(FILES ${PROJECT_BINARY_DIR}/$<TARGET_FILE_BASE_NAME:rac>.pc
        DESTINATION ${RAC_PKGCONFIG_DIR} COMPONENT Development)

# Packages. `cpack -G TGZ` makes one archive of the whole install, named
# for the library it holds (rac-1.2.0-Linux-static.tar.gz, or -shared).
# `cpack -G DEB` makes Debian's split from a shared build installed under
# /usr: librac1 (the library), librac-dev (the header, the .so link, the
# CMake package and rac.pc) and rac-demo, each with its Debian copyright
# file and changelog, and -dbgsym packages with the debugging information of
# a build that has it (RelWithDebInfo). cmake/debian-packages.cmake checks
# the build before and finishes the packages after. CPack's configuration
# belongs to the top-level project, so a parent that takes this one in keeps
# its own.
if(NOT RAC_TOP_LEVEL)
  return()
endif()
if(RAC_LIBRARY_TYPE STREQUAL "SHARED_LIBRARY")
  set(RAC_LIBRARY_KIND shared)
else()
  set(RAC_LIBRARY_KIND static)
endif()

# Each Debian package's /usr/share/doc/<package>: the copyright file and the
# changelog, in component installs alone (a plain install has LICENSE).
set(RAC_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/packaging/debian)
if(RAC_GZIP)
  configure_file(${RAC_DEBIAN_DIR}/changelog debian/changelog COPYONLY)
  rac_gzip(${PROJECT_BINARY_DIR}/debian/changelog)
  foreach(package_component "librac${PROJECT_VERSION_MAJOR};Runtime" "librac-dev;Development"
                            "rac-demo;Demo")
    list(GET package_component 0 package)
    list(GET package_component 1 component)
    install(FILES ${RAC_DEBIAN_DIR}/copyright ${PROJECT_BINARY_DIR}/debian/changelog.gz
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package}
            COMPONENT ${component} EXCLUDE_FROM_ALL)
  endforeach()
endif()

set(CPACK_PACKAGE_NAME rac)
set(CPACK_PACKAGE_VENDOR "the Rac authors")
set(CPACK_PACKAGE_CONTACT "the Rac authors <maintainers@users.noreply.c-seed-74f2762f.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_PACKAGE_FILE_NAME
    ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${RAC_LIBRARY_KIND})
# The source package holds the checkout's files, not its build folders.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-source)
# (Written into CPackSourceConfig.cmake and read again: hence the doubled
# backslashes.)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/\\\\.git$" "/build[^/]*/" "/\\\\.cache/"
                              "/compile_commands\\\\.json$")
set(CPACK_COMPONENTS_ALL Development)
if(RAC_LIBRARY_KIND STREQUAL "shared")
  list(APPEND CPACK_COMPONENTS_ALL Runtime)
  set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS Runtime)
endif()
if(RAC_INSTALL_DEMO)
  list(APPEND CPACK_COMPONENTS_ALL Demo)
  if(RAC_LIBRARY_KIND STREQUAL "shared")
    set(CPACK_COMPONENT_DEMO_DEPENDS Runtime)
  endif()
endif()

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
# The system libraries' dependencies come from dpkg-shlibdeps, which finds
# librac.so.1 in the build tree; librac1's is a component dependency.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR})
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME librac${PROJECT_VERSION_MAJOR})
# The shlibs and symbols files name the first version with this ABI; the
# trigger runs ldconfig once for all the packages that dpkg installs.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA
    ${RAC_DEBIAN_DIR}/shlibs ${RAC_DEBIAN_DIR}/symbols ${RAC_DEBIAN_DIR}/triggers)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME librac-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEMO_PACKAGE_NAME rac-demo)
set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION math)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "exact rational numbers: the shared library
librac holds Rac, an exact rational number of a 32-bit numerator and
denominator, with arithmetic reduced by the greatest common divisor,
comparison and printing. MIT-licensed.")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "exact rational numbers: development files
Rac.h, the library to link, its CMake package and rac.pc, for programs
that use Rac, an exact rational number of a 32-bit numerator and
denominator. MIT-licensed.")
set(CPACK_COMPONENT_DEMO_DESCRIPTION "exact rational numbers: demonstration program
rac-demo prints the hundredths from 0 to 99/100 in lowest terms, each
computed with Rac, an exact rational number type. MIT-licensed.")

configure_file(cmake/cpack-project-config.cmake.in CPackProjectConfig.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian-finish.cmake)
include(CPack)
