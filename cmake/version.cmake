# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# Reads MAJOR.MINOR.PATCH from a boundedstack/version.h, the one place the
# version is written, into `out`; leaves `out` empty where the file is
# missing or defines no version.
function(boundedstack_read_version header out)
  set(${out} "" PARENT_SCOPE)
  if(NOT EXISTS "${header}")
    return()
  endif()
  file(STRINGS "${header}" lines
    REGEX "^#define BOUNDEDSTACK_VERSION_(MAJOR|MINOR|PATCH) [0-9]+$")
  set(version "")
  foreach(part MAJOR MINOR PATCH)
    if(NOT lines MATCHES "BOUNDEDSTACK_VERSION_${part} ([0-9]+)")
      return()
    endif()
    list(APPEND version ${CMAKE_MATCH_1})
  endforeach()
  list(JOIN version . version)
  set(${out} ${version} PARENT_SCOPE)
endfunction()

# This tree's version, in boundedstack_version.
boundedstack_read_version(${CMAKE_CURRENT_LIST_DIR}/../include/boundedstack/version.h
  boundedstack_version)
if(NOT boundedstack_version)
  message(FATAL_ERROR "include/boundedstack/version.h defines no version")
endif()
