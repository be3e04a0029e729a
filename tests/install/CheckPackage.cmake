# Builds the Debian package from the build and checks what it holds and what
# it asks for: every installed file under /usr, nothing elsewhere, the Qt
# libraries found by dpkg-shlibdeps among its dependencies, and no error or
# warning from lintian.
#   cmake -DBUILD_DIR=... -DWORK=... -DLINTIAN=... -DFILES=a|b|... -P CheckPackage.cmake
string(REPLACE "|" ";" FILES "${FILES}")
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND cpack -G DEB -B ${WORK} --config ${BUILD_DIR}/CPackConfig.cmake
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB debs ${WORK}/dormivo_*.deb)
list(LENGTH debs count)
if(NOT rc EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made no package:\n${out}${err}")
endif()

execute_process(COMMAND dpkg-deb -c ${debs} RESULT_VARIABLE rc OUTPUT_VARIABLE listing)
set(problems "")
foreach(f IN LISTS FILES)
  string(REGEX REPLACE "([.+])" "\\\\\\1" pattern "${f}")
  if(NOT listing MATCHES " \\./usr/${pattern}\n")
    string(APPEND problems "\n  missing: /usr/${f}")
  endif()
endforeach()
string(REGEX MATCHALL " \\./[^\n]*" entries "${listing}")
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES "^ \\./(usr/.*)?$")
    string(APPEND problems "\n  outside /usr:${entry}")
  endif()
endforeach()
if(NOT listing MATCHES "-rwxr-xr-x [^\n]* \\./usr/bin/dormivo\n")
  string(APPEND problems "\n  /usr/bin/dormivo is not executable")
endif()

execute_process(COMMAND dpkg-deb -f ${debs} Package Version Depends OUTPUT_VARIABLE fields)
foreach(want "Package: dormivo" "Version: ${VERSION}-1" "libqt6widgets6" "libqt6svg6"
             "libqt6dbus6" "libc6" "qt6-qpa-plugins")
  string(FIND "${fields}" "${want}" at)
  if(at EQUAL -1)
    string(APPEND problems "\n  control fields lack ${want}")
  endif()
endforeach()

if(problems)
  message(FATAL_ERROR "${debs}:${problems}\n${fields}\n${listing}")
endif()

# Information and pedantic notes are left to the packager's judgement.
execute_process(COMMAND ${LINTIAN} --no-cfg ${debs}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR out MATCHES "(^|\n)[EW]: ")
  message(FATAL_ERROR "lintian ${debs} (exit ${rc}):\n${out}${err}")
endif()
