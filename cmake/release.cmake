# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# The release archive: `cmake --build <build> --target package_source` writes
# boundedstack-<version>.tar.gz and its SHA-256 into the build folder, and
# the archive's file name into release-archive.txt. Only the commit tagged
# v<version> is the release: any other names itself
# boundedstack-<version>-dev+g<commit>. It
# holds the files of the source tree and nothing else, and their list,
# .archive-files: in a git checkout the files of the commit checked out,
# written by git archive, so that any clone of one commit makes the same
# bytes at any time; in an unpacked archive, the files its .archive-files
# lists; in any other tree without git, every file but build folders and
# what .gitignore leaves out. cmake/release-archive.cmake does the work.

find_package(Git QUIET)
# Releases up to 2.0.0 made the archive with CPack, whose configuration left
# in a build folder reserves the target's name.
file(REMOVE ${PROJECT_BINARY_DIR}/CPackConfig.cmake ${PROJECT_BINARY_DIR}/CPackSourceConfig.cmake)
add_custom_target(package_source
  COMMAND ${CMAKE_COMMAND}
    -DTREE=${PROJECT_SOURCE_DIR}
    -DBUILD=${PROJECT_BINARY_DIR}
    -DPROJECT=${PROJECT_NAME}
    -DVERSION=${PROJECT_VERSION}
    "-DGIT=${GIT_EXECUTABLE}"
    -P ${PROJECT_SOURCE_DIR}/cmake/release-archive.cmake
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  COMMENT "Writing the release archive and its SHA-256"
  VERBATIM)
