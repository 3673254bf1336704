# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# Install rules: the library and its headers, a CMake package for
# find_package(boundedstack CONFIG) and a pkg-config file. Everything that
# goes with the library goes to CMAKE_INSTALL_LIBDIR. Every path is
# relative to the prefix, so `cmake --install <build> --prefix P` works for
# any P (unless an install directory was given as an absolute path).

include(CMakePackageConfigHelpers)

set(boundedstack_config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/boundedstack)
set(boundedstack_pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# The static and the shared library can share a prefix: each kind installs
# its targets under a name of its own, and the package's config file picks
# one (see boundedstack-config.cmake.in).
if(boundedstack_type STREQUAL "SHARED_LIBRARY")
  set(boundedstack_kind shared)
else()
  set(boundedstack_kind static)
endif()
install(TARGETS boundedstack EXPORT boundedstack-targets)
install(FILES ${BOUNDEDSTACK_HEADERS} ${BOUNDEDSTACK_GENERATED_HEADERS}
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/boundedstack)
install(FILES ${BOUNDEDSTACK_DETAIL_HEADERS}
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/boundedstack/detail)
install(EXPORT boundedstack-targets NAMESPACE boundedstack::
  FILE boundedstack-${boundedstack_kind}-targets.cmake
  DESTINATION ${boundedstack_config_dir})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/boundedstack-config.cmake.in
  ${PROJECT_BINARY_DIR}/boundedstack-config.cmake
  INSTALL_DESTINATION ${boundedstack_config_dir})
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/boundedstack-config-version.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/boundedstack-config.cmake
  ${PROJECT_BINARY_DIR}/boundedstack-config-version.cmake
  DESTINATION ${boundedstack_config_dir})

# The .pc file finds the prefix from its own folder, ${pcfiledir}, so that
# the installed tree works wherever it is put; an absolute libdir pins it.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(boundedstack_pc_prefix "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH boundedstack_pc_up /${boundedstack_pc_dir} /)
  string(REGEX REPLACE "/$" "" boundedstack_pc_up "${boundedstack_pc_up}")
  set(boundedstack_pc_prefix "\${pcfiledir}/${boundedstack_pc_up}")
endif()
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(boundedstack_pc_${dir} "${CMAKE_INSTALL_${dir}}")
  else()
    set(boundedstack_pc_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()
# One .pc file for each configuration, named as its library is: pkg-config
# has no configurations, so a Debug install gives boundedstackd.pc, beside
# the boundedstack.pc of any other. Each is installed under the kind's name
# too (boundedstack-static.pc, boundedstack-shared.pc), which stays when
# the other kind is installed into the same prefix; the plain name is the
# kind installed last. A static library is named by its file, so that it is
# linked even where the shared one lies beside it.
if(boundedstack_kind STREQUAL "static")
  set(BOUNDEDSTACK_PC_LIBS "\${libdir}/$<TARGET_FILE_NAME:boundedstack>")
else()
  set(BOUNDEDSTACK_PC_LIBS "-L\${libdir} -l$<TARGET_FILE_BASE_NAME:boundedstack>")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/boundedstack.pc.in
  ${PROJECT_BINARY_DIR}/boundedstack.pc.in @ONLY)
set(boundedstack_pc "${PROJECT_BINARY_DIR}/pkgconfig/$<CONFIG>/$<TARGET_FILE_BASE_NAME:boundedstack>.pc")
file(GENERATE OUTPUT ${boundedstack_pc} INPUT ${PROJECT_BINARY_DIR}/boundedstack.pc.in)
install(FILES ${boundedstack_pc} DESTINATION ${boundedstack_pc_dir})
install(FILES ${boundedstack_pc} DESTINATION ${boundedstack_pc_dir}
  RENAME $<TARGET_FILE_BASE_NAME:boundedstack>-${boundedstack_kind}.pc)
