# Installs the build under DESTDIR=WORK/root with the prefix /usr and checks
# what a desktop and a packager look for, then lets AppStream judge the tree
# as a whole (desktop entry, metainfo and icon together).
#   cmake -DBUILD_DIR=... -DWORK=... -DAPPSTREAMCLI=... -DFILES=a|b|... -P CheckInstalledTree.cmake
string(REPLACE "|" ";" FILES "${FILES}")
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${WORK}/root
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()

set(missing "")
foreach(f IN LISTS FILES)
  if(NOT EXISTS ${WORK}/root/usr/${f})
    string(APPEND missing "\n  usr/${f}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not installed:${missing}")
endif()

execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${WORK}/root
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree: ${out}${err}")
endif()
