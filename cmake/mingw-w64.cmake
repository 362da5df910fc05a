# Cross-compiles Quorvane for 64-bit Windows with Debian's mingw-w64
# (g++-mingw-w64-x86-64-posix, binutils-mingw-w64-x86-64):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(quorvane_mingw_prefix x86_64-w64-mingw32)
# The POSIX thread model: quorvane-run's sweep workers use std::thread, which
# the win32 model of Debian's mingw-w64 (GCC 12) does not provide.
set(CMAKE_C_COMPILER ${quorvane_mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${quorvane_mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${quorvane_mingw_prefix}-windres)
set(CMAKE_AR ${quorvane_mingw_prefix}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${quorvane_mingw_prefix}-ranlib CACHE FILEPATH "")

# Look for headers and libraries in the target's tree only, programs on the host.
set(CMAKE_FIND_ROOT_PATH /usr/${quorvane_mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C runtime's own printf and scanf family (msvcrt) writes three-digit
# exponents and knows no long double; mingw-w64's C99 versions write and read
# numbers as glibc does, so temp.dat and the dialog fields read the same on
# both builds. Every layer formats numbers, the model included, so this is a
# compiler-wide setting rather than a usage requirement of one library.
set(CMAKE_C_FLAGS_INIT "-D__USE_MINGW_ANSI_STDIO=1")
set(CMAKE_CXX_FLAGS_INIT "-D__USE_MINGW_ANSI_STDIO=1")
