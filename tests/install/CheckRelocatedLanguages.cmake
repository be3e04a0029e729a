# An installed tree moved to any prefix still finds its language libraries:
# the start-up test, copied into PREFIX/bin where no library lies next to it,
# must show the page title from the library the installation put under
# PREFIX/share, with the system's data folders pointing elsewhere.
#   cmake -DBUILD_DIR=... -DWORK=... -DPROBE=startup_tests -P CheckRelocatedLanguages.cmake
set(prefix ${WORK}/opt/dormivo)
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()
file(COPY ${PROBE} DESTINATION ${prefix}/bin)
get_filename_component(probe_name ${PROBE} NAME)
file(MAKE_DIRECTORY ${WORK}/elsewhere ${WORK}/home)

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=zh_CN.UTF-8 LANG=zh_CN.UTF-8 QT_QPA_PLATFORM=offscreen
          XDG_DATA_DIRS=${WORK}/elsewhere XDG_DATA_HOME=${WORK}/elsewhere HOME=${WORK}/home
          DORMIVO_SERIAL_PORTS=/nonexistent/dormivo-test-port
          ${prefix}/bin/${probe_name} MultiLang_chn.qm --gtest_filter=Startup.PageTitle*
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the relocated program did not speak Chinese:\n${out}${err}")
endif()
