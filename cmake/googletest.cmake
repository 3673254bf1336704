# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# GoogleTest for the tests: the installed package, or, where the target has
# none (Debian has no GoogleTest for riscv64 or for Windows), GoogleTest
# built here from a source tree on this machine, such as the one Debian's
# googletest package installs in /usr/src/googletest. Nothing is downloaded.
set(BOUNDEDSTACK_GTEST_SOURCE_DIR "" CACHE PATH
  "GoogleTest's source, built for the tests when no installed GoogleTest is found")
find_package(GTest QUIET)
if(GTest_FOUND OR NOT BOUNDEDSTACK_GTEST_SOURCE_DIR)
  return()
endif()
if(NOT EXISTS "${BOUNDEDSTACK_GTEST_SOURCE_DIR}/googletest/CMakeLists.txt")
  message(FATAL_ERROR "BOUNDEDSTACK_GTEST_SOURCE_DIR is ${BOUNDEDSTACK_GTEST_SOURCE_DIR}, "
    "which holds no GoogleTest source (Debian: googletest)")
endif()
# GoogleTest alone, static, for these tests only: nothing of it is installed.
set(BUILD_GMOCK OFF CACHE BOOL "")
set(INSTALL_GTEST OFF CACHE BOOL "")
set(boundedstack_shared ${BUILD_SHARED_LIBS})
set(BUILD_SHARED_LIBS OFF)
add_subdirectory(${BOUNDEDSTACK_GTEST_SOURCE_DIR} googletest EXCLUDE_FROM_ALL)
set(BUILD_SHARED_LIBS ${boundedstack_shared})
# Its warnings are not this project's to mend: neither this project's
# warning options nor any warning apply to its own sources. Nor does the
# build type's optimisation, which would double the time it takes to
# compile for what is only the tests' framework.
set_property(TARGET gtest gtest_main PROPERTY COMPILE_OPTIONS -w -O1)
if(NOT TARGET GTest::gtest_main)
  add_library(GTest::gtest_main ALIAS gtest_main)
endif()
message(STATUS "GoogleTest built from ${BOUNDEDSTACK_GTEST_SOURCE_DIR}")
