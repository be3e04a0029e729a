# A manual page for each program, made from its own --help and --version so
# the two never disagree; what --help does not tell (exit status, files, the
# serial port's group) comes from res/man.
find_program(DORMIVO_HELP2MAN help2man)
find_program(DORMIVO_GZIP gzip)
if(NOT DORMIVO_HELP2MAN OR NOT DORMIVO_GZIP)
  message(STATUS "help2man or gzip not found: no manual pages")
  return()
endif()

set(man_sources ${PROJECT_SOURCE_DIR}/res/man)
set(man_build ${CMAKE_BINARY_DIR}/man)

set(dormivo_man_pages)
foreach(entry
    "dormivo|desktop companion of the anti-snoring pillow|serial-port"
    "dormivo-sim|simulated anti-snoring pillow on a pseudo-terminal|"
    "dormivo-record|record the anti-snoring pillow without a desktop|serial-port"
    "dormivo-report|the nights of a pillow recording for spreadsheets and scripts|")
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 program)
  list(GET entry 1 summary)
  list(GET entry 2 shared)
  set(includes ${man_sources}/${program}.h2m)
  if(shared)
    list(APPEND includes ${man_sources}/${shared}.h2m)
  endif()
  list(APPEND includes ${man_sources}/see-also.h2m)
  set(include_options ${includes})
  list(TRANSFORM include_options PREPEND --include=)
  set(page ${man_build}/${program}.1)
  add_custom_command(
    OUTPUT ${page}.gz
    # The C locale keeps the pages in English whatever the builder speaks.
    COMMAND ${CMAKE_COMMAND} -E make_directory ${man_build}
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C LANGUAGE= QT_QPA_PLATFORM=offscreen
            ${DORMIVO_HELP2MAN} --no-info --name=${summary} ${include_options}
            --output=${page} $<TARGET_FILE:${program}>
    COMMAND ${DORMIVO_GZIP} -9nf ${page}
    DEPENDS ${program} ${includes}
    COMMENT "Writing the manual page of ${program}"
    VERBATIM)
  list(APPEND dormivo_man_pages ${page}.gz)
endforeach()
add_custom_target(dormivo_man_pages ALL DEPENDS ${dormivo_man_pages})
install(FILES ${dormivo_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
