# The hardening Debian builds its packages with (dpkg-buildflags with
# hardening=+all): position-independent executables, a strong stack
# protector, checked string and memory functions, and relocations made
# read-only before the program runs. tests/install checks the binaries.
option(DORMIVO_HARDENING "Build with the distribution's hardening flags" ON)
if(NOT DORMIVO_HARDENING)
  return()
endif()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
# glibc checks buffer sizes only in optimised code and warns about the macro
# without optimisation; a compiler that already defines it is overruled.
add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
add_link_options(LINKER:-z,relro LINKER:-z,now)
