# Run by `cmake --install`, first with STEP "before", last with STEP "after": writes into the
# prefix a shell script that removes what this install wrote there, then the folders that this
# leaves empty, but not those of SHARED_FOLDERS (bin, share …) that were there before the
# install, nor a folder that a Debian package owns. Each prefix has its own, so a user's install
# next to a system-wide one keeps both apart. Staged installs (DESTDIR, as a Debian package is
# built) get none.
cmake_policy(VERSION 3.25)
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)

if(STEP STREQUAL "before")
  # A manifest left by an install as another user (sudo) would stop this one writing its own.
  file(REMOVE "${MANIFEST}")
  set(UNINSTALLER_KEEP)
  foreach(folder IN ITEMS "" ${SHARED_FOLDERS})
    get_filename_component(folder "${prefix}/${folder}" ABSOLUTE)
    if(IS_DIRECTORY "${folder}")
      list(APPEND UNINSTALLER_KEEP "${folder}")
    endif()
  endforeach()
  return()
endif()

set(uninstaller "${prefix}/${UNINSTALLER}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${uninstaller}")

function(quoted path out)
  string(REPLACE "'" "'\\''" path "${path}")
  set(${out} "'${path}'" PARENT_SCOPE)
endfunction()

set(files)
set(folders)
foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
  quoted("${file}" word)
  string(APPEND files " \\\n  ${word}")
  get_filename_component(folder "${file}" ABSOLUTE)
  get_filename_component(folder "${folder}" DIRECTORY)
  string(FIND "${folder}/" "${prefix}/" at)
  while(at EQUAL 0 AND NOT folder IN_LIST UNINSTALLER_KEEP)
    list(APPEND folders "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
    string(FIND "${folder}/" "${prefix}/" at)
  endwhile()
endforeach()
# Descending order puts every folder before its parent.
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
set(words)
foreach(folder IN LISTS folders)
  quoted("${folder}" word)
  string(APPEND words " \\\n    ${word}")
endforeach()

file(WRITE "${uninstaller}" "#!/bin/sh
# Removes what `cmake --install` put into ${prefix}.
set -e
rm -f --${files}
for folder in${words}; do
  [ -d \"$folder\" ] || continue
  dpkg-query -S \"$folder\" >/dev/null 2>&1 || rmdir --ignore-fail-on-non-empty -- \"$folder\"
done
")
file(CHMOD "${uninstaller}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
     GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
