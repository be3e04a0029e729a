# Reads each binary's ELF headers for the hardening a Debian package is built
# with: a position-independent executable, relocations read-only before the
# program runs (RELRO and BIND_NOW), the stack protector and the checked
# (_FORTIFY_SOURCE) variants of the C library's string and memory functions.
#   cmake -DREADELF=readelf -DBINARIES=a|b|... -P CheckHardening.cmake
string(REPLACE "|" ";" BINARIES "${BINARIES}")
set(problems "")
foreach(binary IN LISTS BINARIES)
  get_filename_component(name ${binary} NAME)
  execute_process(COMMAND ${READELF} -W --file-header --program-headers --dynamic --dyn-syms
                          ${binary}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE elf ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(APPEND problems "\n  ${name}: readelf failed: ${err}")
    continue()
  endif()
  if(NOT elf MATCHES "Type: +DYN " OR NOT elf MATCHES "\\(FLAGS_1\\)[^\n]* PIE")
    string(APPEND problems "\n  ${name}: not a position-independent executable")
  endif()
  if(NOT elf MATCHES "\n +GNU_RELRO ")
    string(APPEND problems "\n  ${name}: no read-only relocations (-z relro)")
  endif()
  if(NOT elf MATCHES "\\(FLAGS\\)[^\n]* BIND_NOW" AND NOT elf MATCHES "\\(FLAGS_1\\)[^\n]* NOW")
    string(APPEND problems "\n  ${name}: symbols bound lazily (no -z now)")
  endif()
  if(NOT elf MATCHES " __stack_chk_fail")
    string(APPEND problems "\n  ${name}: no stack protector")
  endif()
  if(NOT elf MATCHES " __[a-z_]+_chk(@|\n)")
    string(APPEND problems "\n  ${name}: no checked C library functions (_FORTIFY_SOURCE)")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "binaries built without hardening:${problems}")
endif()
