# SPDX-License-Identifier: MIT
# rac_stage_git_files(SOURCE_DIR GIT STAGE) copies the files that git (the
# program GIT) lists as tracked in the checkout SOURCE_DIR, as `git
# ls-files` lists them, into the folder STAGE, made anew, keeping their
# paths, modes and times. cpack reads the source archive from there, so
# that a file git does not track stays out of it.
function(rac_stage_git_files source_dir git stage)
  if(NOT git)
    message(FATAL_ERROR "${source_dir} is a git checkout, whose source archive holds what "
                        "`git ls-files` lists, but git was not found")
  endif()
  execute_process(COMMAND ${git} -c core.quotePath=false ls-files
                  WORKING_DIRECTORY ${source_dir} OUTPUT_VARIABLE listed
                  COMMAND_ERROR_IS_FATAL ANY)
  # git quotes a name holding a quote, a backslash or a control character;
  # a semicolon or a bracket would split a CMake list.
  if(listed MATCHES "(^|\n)\"" OR listed MATCHES "[][;]")
    message(FATAL_ERROR "a file name that git tracks in ${source_dir} cannot be archived:\n${listed}")
  endif()
  string(REGEX REPLACE "\n$" "" listed "${listed}")
  string(REPLACE "\n" ";" files "${listed}")
  file(REMOVE_RECURSE ${stage})
  file(MAKE_DIRECTORY ${stage})
  foreach(file IN LISTS files)
    if(NOT EXISTS ${source_dir}/${file} AND NOT IS_SYMLINK ${source_dir}/${file})
      message(FATAL_ERROR "git tracks ${file}, which is not in ${source_dir}: "
                          "restore it or remove it with `git rm` before making the source archive")
    endif()
    get_filename_component(folder ${file} DIRECTORY)
    file(COPY ${source_dir}/${file} DESTINATION ${stage}/${folder})
  endforeach()
endfunction()
