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
if(RAC_INSTALL_DEMO)
  install(TARGETS rac-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Demo)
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
if(RAC_LIBRARY_TYPE STREQUAL "STATIC_LIBRARY")
  set(RAC_PC_DEFINES " -DRAC_STATIC")  # as the CMake target's users get it
endif()
configure_file(cmake/rac.pc.in rac.pc.in @ONLY)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/$<TARGET_FILE_BASE_NAME:rac>.pc
     INPUT ${PROJECT_BINARY_DIR}/rac.pc.in)
install(FILES ${PROJECT_BINARY_DIR}/$<TARGET_FILE_BASE_NAME:rac>.pc
        DESTINATION ${RAC_PKGCONFIG_DIR} COMPONENT Development)

# Packages: `cpack -G TGZ` makes one archive; `cpack -G DEB` makes Debian's
# split, librac1 (shared builds only), librac-dev and rac-demo. CPack's
# configuration belongs to the top-level project, so a parent that takes this
# one in keeps its own.
if(NOT RAC_TOP_LEVEL)
  return()
endif()
set(CPACK_PACKAGE_NAME rac)
set(CPACK_PACKAGE_VENDOR "the Rac authors")
set(CPACK_PACKAGE_CONTACT "the Rac authors <maintainers@users.noreply.c-seed-74f2762f.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME})
set(CPACK_COMPONENTS_ALL Development)
if(BUILD_SHARED_LIBS)
  list(APPEND CPACK_COMPONENTS_ALL Runtime)
  set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS Runtime)
endif()
if(RAC_INSTALL_DEMO)
  list(APPEND CPACK_COMPONENTS_ALL Demo)
  if(BUILD_SHARED_LIBS)
    set(CPACK_COMPONENT_DEMO_DEPENDS Runtime)
  endif()
endif()

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
# The system libraries' dependencies come from dpkg-shlibdeps, which finds
# librac.so.1 in the build tree; librac1's is a component dependency.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR})
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME librac${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME librac-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEMO_PACKAGE_NAME rac-demo)
set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION math)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "The shared library librac, MIT-licensed.")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION
    "Rac.h, the library to link, its CMake package and rac.pc, MIT-licensed.")
set(CPACK_COMPONENT_DEMO_DESCRIPTION
    "rac-demo, which prints the hundredths from 0 to 99/100, MIT-licensed.")
include(CPack)
