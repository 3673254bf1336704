# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# boundedstack_read_version, on headers written here: the three parts in
# the order MAJOR.MINOR.PATCH wherever the file defines them, and nothing
# from a file that is missing or lacks a part. Each part differs from the
# others, so that parts read in the wrong order show.
#
#   cmake -DVERSION_CMAKE=<cmake/version.cmake> -DSCRATCH=<folder> -P read_version_test.cmake

include(${VERSION_CMAKE})

function(expect_version expected text)
  file(WRITE ${SCRATCH}/version.h "${text}")
  boundedstack_read_version(${SCRATCH}/version.h version)
  if(NOT version STREQUAL expected)
    message(SEND_ERROR "expected \"${expected}\", read \"${version}\" from:\n${text}")
  endif()
endfunction()

set(major "#define BOUNDEDSTACK_VERSION_MAJOR 4\n")
set(minor "#define BOUNDEDSTACK_VERSION_MINOR 15\n")
set(patch "#define BOUNDEDSTACK_VERSION_PATCH 263\n")
expect_version(4.15.263 "${major}${minor}${patch}")
expect_version(4.15.263 "${patch}${major}${minor}")
expect_version(4.15.263 "// BOUNDEDSTACK_VERSION_MAJOR 9\n${minor}${major}${patch}")
expect_version("" "${major}${minor}")
expect_version("" "")

boundedstack_read_version(${SCRATCH}/missing/version.h version)
if(NOT version STREQUAL "")
  message(SEND_ERROR "read \"${version}\" from a missing file")
endif()
