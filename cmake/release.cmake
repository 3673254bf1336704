# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# The release archive: `cmake --build <build> --target package_source` writes
# boundedstack-<version>.tar.gz and its SHA-256 into the build folder. It holds
# the source tree without version control and without any build output.

# The values below reach CPack exactly as written here.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_GENERATOR TGZ)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION})

# The patterns are matched against full paths, so they are anchored at this
# tree: the folders above it may be named anything.
string(REGEX REPLACE "([][+.*?()^$|\\\\])" "\\\\\\1" boundedstack_tree "${PROJECT_SOURCE_DIR}")
string(REGEX REPLACE "([][+.*?()^$|\\\\])" "\\\\\\1" boundedstack_build "${PROJECT_BINARY_DIR}")
set(CPACK_SOURCE_IGNORE_FILES
  "^${boundedstack_build}/"
  "^${boundedstack_tree}/\\.git(/|$)"
  "^${boundedstack_tree}/build[^/]*/"
  "^${boundedstack_tree}/out/"
  "^${boundedstack_tree}/CMakeUserPresets\\.json$")
include(CPack)
