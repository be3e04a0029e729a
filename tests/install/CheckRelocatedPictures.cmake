# An installed tree moved to any prefix still draws pictures: dormivo-report
# in PREFIX/bin finds its picture program under PREFIX/libexec.
#   cmake -DBUILD_DIR=... -DWORK=... -DRECORDING=night.gnf -P CheckRelocatedPictures.cmake
set(prefix ${WORK}/opt/dormivo)
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()
foreach(picture chart.png page.pdf)
  if(picture MATCHES "pdf$")
    set(option --page)
  else()
    set(option --chart)
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM
            ${prefix}/bin/dormivo-report ${option} ${WORK}/${picture} ${RECORDING}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/${picture})
    message(FATAL_ERROR "the installed dormivo-report drew no ${picture}:\n${out}${err}")
  endif()
endforeach()
