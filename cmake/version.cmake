# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# Sets boundedstack_version to MAJOR.MINOR.PATCH as include/boundedstack/
# version.h defines it, the one place the version is written.

file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../include/boundedstack/version.h
  boundedstack_version_lines
  REGEX "^#define BOUNDEDSTACK_VERSION_(MAJOR|MINOR|PATCH) [0-9]+$")
set(boundedstack_version "")
foreach(part MAJOR MINOR PATCH)
  if(NOT boundedstack_version_lines MATCHES "BOUNDEDSTACK_VERSION_${part} ([0-9]+)")
    message(FATAL_ERROR "boundedstack/version.h defines no BOUNDEDSTACK_VERSION_${part}")
  endif()
  list(APPEND boundedstack_version ${CMAKE_MATCH_1})
endforeach()
list(JOIN boundedstack_version . boundedstack_version)
