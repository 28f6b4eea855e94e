# SPDX-License-Identifier: MIT
# Run by cpack after it has made the packages (CPACK_POST_BUILD_SCRIPTS), to
# finish the Debian ones as Debian's policy asks where CPack cannot:
# - the Multi-Arch field: same for the library, its development files and its
#   debugging package, foreign for the demo;
# - the library's ldconfig trigger in place of CPack's maintainer scripts
#   that call ldconfig;
# - binaries without the .comment section, as dh_strip leaves them;
# - the licence in each package's copyright file alone;
# - -dbgsym packages whose documentation is their package's, plain (not
#   executable) debugging files, and md5sums of their own files (CPack lists
#   its staging paths there).
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
find_program(RAC_OBJCOPY objcopy REQUIRED)

# Writes DEBIAN/md5sums of every file in tree, as dpkg lists them.
function(rac_write_md5sums tree)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${tree} ${tree}/*)
  list(FILTER files EXCLUDE REGEX "^DEBIAN/")
  list(SORT files)
  set(sums "")
  foreach(file IN LISTS files)
    if(NOT IS_SYMLINK ${tree}/${file})
      file(MD5 ${tree}/${file} sum)
      string(APPEND sums "${sum}  ${file}\n")
    endif()
  endforeach()
  file(WRITE ${tree}/DEBIAN/md5sums "${sums}")
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name ${package} NAME)
  if(NOT name MATCHES "^([^_]+)_.*\\.d?deb$")
    continue()
  endif()
  set(package_name ${CMAKE_MATCH_1})
  set(tree ${CPACK_TOPLEVEL_DIRECTORY}/finish/${name})
  file(REMOVE_RECURSE ${tree})
  file(MAKE_DIRECTORY ${CPACK_TOPLEVEL_DIRECTORY}/finish)
  execute_process(COMMAND dpkg-deb --raw-extract ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)

  file(READ ${tree}/DEBIAN/control control)
  if(package_name STREQUAL "rac-demo")
    set(multi_arch "Multi-Arch: foreign\n")
  elseif(package_name STREQUAL "rac-demo-dbgsym")
    set(multi_arch "")  # as Debian leaves the debugging package of a program
  else()
    set(multi_arch "Multi-Arch: same\n")
  endif()
  string(REGEX REPLACE "(^|\n)(Architecture: [^\n]*\n)" "\\1\\2${multi_arch}" control
                       "${control}")
  file(WRITE ${tree}/DEBIAN/control "${control}")

  if(EXISTS ${tree}/DEBIAN/triggers)
    file(REMOVE ${tree}/DEBIAN/postinst ${tree}/DEBIAN/postrm)
  endif()
  file(GLOB binaries ${tree}/usr/bin/* ${tree}/usr/lib/*/*.so.*)
  foreach(binary IN LISTS binaries)
    if(NOT IS_SYMLINK ${binary})
      execute_process(COMMAND ${RAC_OBJCOPY} --remove-section=.comment ${binary}
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()
  endforeach()
  file(REMOVE_RECURSE ${tree}/usr/share/doc/${CPACK_PACKAGE_NAME})
  if(package_name MATCHES "-dbgsym$")
    # Its documentation is its package's, as in Debian's own -dbgsym packages.
    string(REGEX REPLACE "-dbgsym$" "" documented ${package_name})
    file(MAKE_DIRECTORY ${tree}/usr/share/doc)
    file(CREATE_LINK ${documented} ${tree}/usr/share/doc/${package_name} SYMBOLIC)
    file(GLOB_RECURSE debug_files ${tree}/usr/lib/debug/*.debug)
    foreach(debug_file IN LISTS debug_files)
      file(CHMOD ${debug_file} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    endforeach()
  endif()
  rac_write_md5sums(${tree})

  execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build ${tree} ${package}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endforeach()
