# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# What the library shows of itself: to the dynamic linker, where it is shared,
# and to a parent's build tree.

# The sources are built with hidden visibility, so that a shared build exports
# what BOUNDEDSTACK_API marks. A version script makes everything else local
# too, which visibility alone does not: a C++ library template instantiated
# in ours can carry its own visibility, or be a GNU unique symbol that keeps
# the library loaded after dlclose. It also gives the API's symbols a
# version of their own. Version scripts are ELF's: a DLL exports only what
# dllexport marks anyway.
if(boundedstack_type STREQUAL "SHARED_LIBRARY" AND NOT WIN32 AND NOT APPLE)
  set(boundedstack_map ${PROJECT_BINARY_DIR}/boundedstack.map)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/boundedstack.map.in ${boundedstack_map} @ONLY)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "LINKER:--version-script=${boundedstack_map}"
    BOUNDEDSTACK_LINKER_VERSION_SCRIPT)
  if(BOUNDEDSTACK_LINKER_VERSION_SCRIPT)
    target_link_options(boundedstack PRIVATE "LINKER:--version-script=${boundedstack_map}")
    set_property(TARGET boundedstack APPEND PROPERTY LINK_DEPENDS ${boundedstack_map})
  endif()
endif()

# A parent that export()s its own targets which link the library finds it
# here, in the parent's build tree.
export(TARGETS boundedstack NAMESPACE boundedstack::
  FILE ${PROJECT_BINARY_DIR}/boundedstack-targets.cmake)
