# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# 64-bit Windows, cross-compiled with mingw-w64's GCC (g++-mingw-w64-x86-64-posix),
# and run under wine64 (installed with --no-install-recommends). Programs
# link the GCC runtime and the threads library statically, so that they
# run without DLLs beside them but this project's own. Debian has no
# GoogleTest for mingw, so the tests build it from the source that Debian's
# googletest package installs.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
# For GoogleTest's project, which enables C as well.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# Packages and libraries for Windows only: mingw's own, and those under
# any root a user adds (-DCMAKE_FIND_ROOT_PATH=<the prefix they installed
# into>), never this machine's.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
# The tests run under wine64, whose loader Debian keeps out of PATH unless
# the wine package is installed too. Without it the build still works, and
# its programs run on Windows.
find_program(BOUNDEDSTACK_WINE64 wine64 PATHS /usr/lib/wine)
find_program(BOUNDEDSTACK_SETARCH setarch)
# wine64 without its preloader, as Debian ships it, needs addresses that
# address-space randomisation now and then has given to something else
# already: a program then fails before it starts, with no output ("failed
# to map the shared user data"), a few times in a thousand. Without the
# randomisation it never does.
if(BOUNDEDSTACK_WINE64 AND BOUNDEDSTACK_SETARCH)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${BOUNDEDSTACK_SETARCH} x86_64 -R ${BOUNDEDSTACK_WINE64})
elseif(BOUNDEDSTACK_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${BOUNDEDSTACK_WINE64})
endif()
