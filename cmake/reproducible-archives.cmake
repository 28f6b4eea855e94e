# SPDX-License-Identifier: MIT
# Run by cpack after it has made the archives (CPACK_POST_BUILD_SCRIPTS).
# CPack stores an archive's entries in the order in which the file system
# lists a folder, with each file's owner and the mode the checkout gave it:
# the same files would give other bytes on another file system, for another
# user or under another umask. GNU tar writes each archive anew from its
# entries, sorted by name, owned by root, writable by the owner alone; the
# times stay as CPack set them (SOURCE_DATE_EPOCH, when it is set).
find_program(RAC_TAR NAMES gtar tar)
find_program(RAC_GZIP gzip)
execute_process(COMMAND ${RAC_TAR} --version OUTPUT_VARIABLE tar_version ERROR_QUIET)
if(NOT tar_version MATCHES "GNU tar" OR NOT RAC_GZIP)
  message(WARNING "Without GNU tar and gzip the archives keep CPack's order, owners and modes")
  return()
endif()

# With SOURCE_DATE_EPOCH set no entry is later: the top folder, which
# CPack's archive lacks, would have the time of this run.
set(times "")
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(times --mtime=@$ENV{SOURCE_DATE_EPOCH} --clamp-mtime)
endif()

set(tree ${CPACK_TOPLEVEL_DIRECTORY}/reproducible)
foreach(archive IN LISTS CPACK_PACKAGE_FILES)
  file(REMOVE_RECURSE ${tree})
  file(MAKE_DIRECTORY ${tree})
  execute_process(COMMAND ${RAC_TAR} -xpzf ${archive} -C ${tree} COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB entries RELATIVE ${tree} ${tree}/*)
  execute_process(COMMAND ${RAC_TAR} --sort=name --owner=0 --group=0 --numeric-owner
                          --mode=go=u-w ${times} --format=gnu -C ${tree} -cf - ${entries}
                  COMMAND ${RAC_GZIP} -9n
                  OUTPUT_FILE ${archive} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(REMOVE_RECURSE ${tree})
