# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# What to do when the project that adds this tree already has a
# boundedstack::boundedstack: from another copy of the tree it added before,
# or from a package it found. Of the same major version, that one is used
# and this copy adds nothing. Of another major version, or of one that
# cannot be told, configuration stops: the two would give the project one
# set of headers for code written against both.

# The version of the boundedstack::boundedstack already defined, read from
# the version.h it was built with, and where it came from.
function(boundedstack_describe_existing version_out origin_out)
  get_target_property(imported boundedstack::boundedstack IMPORTED)
  if(imported)
    get_target_property(includes boundedstack::boundedstack INTERFACE_INCLUDE_DIRECTORIES)
    list(GET includes 0 include_dir)
    if(boundedstack_DIR)
      set(origin "the package found in ${boundedstack_DIR}")
    else()
      set(origin "the package with headers in ${include_dir}")
    endif()
  else()
    get_target_property(tree boundedstack::boundedstack SOURCE_DIR)
    set(include_dir "${tree}/include")
    set(origin "the source tree in ${tree}")
  endif()
  boundedstack_read_version("${include_dir}/boundedstack/version.h" version)
  if(NOT version AND NOT imported)
    # Trees from before version.h still set the library's VERSION.
    get_target_property(version boundedstack::boundedstack VERSION)
  endif()
  if(NOT version)
    set(version "")
  endif()
  set(${version_out} "${version}" PARENT_SCOPE)
  set(${origin_out} "${origin}" PARENT_SCOPE)
endfunction()

boundedstack_describe_existing(boundedstack_existing_version boundedstack_existing_origin)
set(boundedstack_this "boundedstack ${boundedstack_version} (the source tree in ${CMAKE_CURRENT_SOURCE_DIR})")
if(NOT boundedstack_existing_version)
  message(FATAL_ERROR "${boundedstack_this} cannot be added: the project already has a "
    "boundedstack of a version that cannot be told, from ${boundedstack_existing_origin}. "
    "Use one copy of the library.")
endif()
string(REGEX MATCH "^[0-9]+" boundedstack_existing_major "${boundedstack_existing_version}")
string(REGEX MATCH "^[0-9]+" boundedstack_this_major "${boundedstack_version}")
if(NOT boundedstack_existing_major EQUAL boundedstack_this_major)
  message(FATAL_ERROR "${boundedstack_this} cannot be added: the project already has "
    "boundedstack ${boundedstack_existing_version}, from ${boundedstack_existing_origin}, "
    "and two major versions cannot be used together. Use one copy of the library.")
endif()
message(STATUS "boundedstack: using ${boundedstack_existing_version} from "
  "${boundedstack_existing_origin}; the copy in ${CMAKE_CURRENT_SOURCE_DIR} "
  "(${boundedstack_version}) adds nothing")
