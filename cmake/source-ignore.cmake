# SPDX-License-Identifier: MIT
# rac_source_ignore_files(SOURCE_DIR OUT) sets OUT to CPack's regular
# expressions for what the source archive leaves out: SOURCE_DIR/.git and
# every path that a pattern of SOURCE_DIR/.gitignore names. The patterns are
# of the forms .gitignore in this project uses: a leading "/" anchors one to
# the top folder, a trailing "/" makes it name a folder, "*" stands for any
# part of a name. CPack writes the expressions into CPackSourceConfig.cmake
# and reads them again, so each backslash is doubled here.
function(rac_source_ignore_files source_dir out)
  string(REGEX REPLACE "([][.+*?()^$|\\\\])" "\\\\\\\\\\1" top "${source_dir}")
  set(expressions "^${top}/\\\\.git(/|$)")
  file(STRINGS ${source_dir}/.gitignore patterns REGEX "^[^#]")
  foreach(pattern IN LISTS patterns)
    set(folder_only OFF)
    if(pattern MATCHES "/$")
      set(folder_only ON)
      string(REGEX REPLACE "/$" "" pattern "${pattern}")
    endif()
    if(pattern MATCHES "^/")
      string(SUBSTRING "${pattern}" 1 -1 pattern)
      set(start "^${top}/")
    else()
      set(start "^${top}/(.*/)?")
    endif()
    string(REPLACE "." "\\\\." pattern "${pattern}")
    string(REPLACE "*" "[^/]*" pattern "${pattern}")
    if(folder_only)
      list(APPEND expressions "${start}${pattern}/")
    else()
      list(APPEND expressions "${start}${pattern}(/|$)")
    endif()
  endforeach()
  set(${out} ${expressions} PARENT_SCOPE)
endfunction()
