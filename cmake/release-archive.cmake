# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT

# Writes BUILD/NAME.tar.gz, whose files sit under NAME/, beside it
# NAME.tar.gz.sha256 in the form `sha256sum --check` reads, and the file
# name of the archive into BUILD/release-archive.txt. Run by the
# package_source target as
#   cmake -DTREE=<source tree> -DBUILD=<build folder> -DPROJECT=<name>
#         -DVERSION=<version> -DGIT=<git, or empty> -P release-archive.cmake
#
# NAME is PROJECT-VERSION for the commit tagged vVERSION, the release, and
# PROJECT-VERSION-dev+g<commit> for any other; an unpacked archive keeps the
# name it was made with, which it holds in .archive-name; a tree with
# neither git nor that is PROJECT-VERSION-dev.
cmake_minimum_required(VERSION 3.20)

# The files of the commit checked out, where TREE is a git checkout and git
# is there.
set(files "")
set(from_git FALSE)
set(NAME ${PROJECT}-${VERSION}-dev)
if(GIT)
  execute_process(COMMAND ${GIT} -c core.quotePath=false ls-tree -r --name-only HEAD
    WORKING_DIRECTORY ${TREE}
    RESULT_VARIABLE status OUTPUT_VARIABLE listed ERROR_QUIET)
  if(status EQUAL 0)
    string(REGEX REPLACE "\n$" "" listed "${listed}")
    string(REPLACE "\n" ";" files "${listed}")
    set(from_git TRUE)
    execute_process(COMMAND ${GIT} tag --points-at HEAD --list v${VERSION}
      WORKING_DIRECTORY ${TREE} OUTPUT_VARIABLE tag OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(COMMAND ${GIT} rev-parse --short=12 HEAD
      WORKING_DIRECTORY ${TREE} OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(tag STREQUAL "v${VERSION}")
      set(NAME ${PROJECT}-${VERSION})
    else()
      set(NAME ${PROJECT}-${VERSION}-dev+g${commit})
    endif()
  endif()
endif()

# In an unpacked archive, the files it was made of, which it lists in
# .archive-files: a folder of the user's own, whatever its name, stays out.
if(NOT files AND EXISTS ${TREE}/.archive-files)
  file(STRINGS ${TREE}/.archive-files files)
  if(EXISTS ${TREE}/.archive-name)
    file(STRINGS ${TREE}/.archive-name NAME LIMIT_COUNT 1)
  endif()
endif()
# Otherwise every file, but for build folders (any folder holding a
# CMakeCache.txt, this one among them) and what the top .gitignore leaves
# out, read as anchored or plain patterns with `*`.
if(NOT files)
  set(skipped "^\\.git/")
  if(EXISTS ${TREE}/.gitignore)
    file(STRINGS ${TREE}/.gitignore ignored REGEX "^[^#]")
  endif()
  foreach(pattern IN LISTS ignored)
    set(anchor "(^|/)")
    if(pattern MATCHES "^/")
      set(anchor "^")
      string(SUBSTRING "${pattern}" 1 -1 pattern)
    endif()
    set(end "$")
    if(pattern MATCHES "/$")
      set(end "")
    endif()
    string(REGEX REPLACE "([][+.?()^$|\\])" "\\\\\\1" pattern "${pattern}")
    string(REPLACE "*" "[^/]*" pattern "${pattern}")
    list(APPEND skipped "${anchor}${pattern}${end}")
  endforeach()
  file(GLOB_RECURSE caches RELATIVE ${TREE} ${TREE}/*/CMakeCache.txt)
  foreach(cache IN LISTS caches)
    get_filename_component(folder ${cache} DIRECTORY)
    string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" folder "${folder}")
    list(APPEND skipped "^${folder}/")
  endforeach()
  file(GLOB_RECURSE all RELATIVE ${TREE} LIST_DIRECTORIES false ${TREE}/*)
  foreach(file IN LISTS all)
    set(keep TRUE)
    foreach(pattern IN LISTS skipped)
      if(file MATCHES "${pattern}")
        set(keep FALSE)
        break()
      endif()
    endforeach()
    if(keep)
      list(APPEND files ${file})
    endif()
  endforeach()
endif()
list(REMOVE_ITEM files .archive-files .archive-name)
list(SORT files)

set(archive ${BUILD}/${NAME}.tar.gz)
# The list of the files, for an archive made again from this one.
list(JOIN files "\n" listed)
set(made FALSE)
# From a git checkout, git archive writes the commit's files with the
# commit's time, owner root and fixed permissions, in git's order, gzipped
# with no time or name in the header: the same bytes from any clone of the
# commit, made at any time. Adding the list needs git 2.39.
if(from_git)
  execute_process(COMMAND ${GIT} archive --format=tar.gz --prefix=${NAME}/
      "--add-virtual-file=${NAME}/.archive-files:${listed}\n"
      "--add-virtual-file=${NAME}/.archive-name:${NAME}\n" -o ${archive} HEAD
    WORKING_DIRECTORY ${TREE} RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0)
    set(made TRUE)
  endif()
endif()

# Otherwise the files are copied under NAME/ first, with their permissions,
# so that the archive's paths start there.
if(NOT made)
  set(staging ${BUILD}/release-staging)
  file(REMOVE_RECURSE ${staging})
  set(members "")
  foreach(file IN LISTS files)
    if(NOT EXISTS ${TREE}/${file})
      message(FATAL_ERROR "${file} is tracked but missing from the tree")
    endif()
    get_filename_component(folder ${NAME}/${file} DIRECTORY)
    file(COPY ${TREE}/${file} DESTINATION ${staging}/${folder})
    string(APPEND members "${NAME}/${file}\n")
  endforeach()
  file(WRITE ${staging}/${NAME}/.archive-files "${listed}\n")
  file(WRITE ${staging}/${NAME}/.archive-name "${NAME}\n")
  string(APPEND members "${NAME}/.archive-files\n${NAME}/.archive-name\n")
  file(WRITE ${staging}/members.txt "${members}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar czf ${archive} --format=gnutar
      --files-from=members.txt
    WORKING_DIRECTORY ${staging} RESULT_VARIABLE status)
  file(REMOVE_RECURSE ${staging})
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "could not write ${archive}")
  endif()
endif()
file(SHA256 ${archive} hash)
file(WRITE ${archive}.sha256 "${hash}  ${NAME}.tar.gz\n")
file(WRITE ${BUILD}/release-archive.txt "${NAME}.tar.gz\n")
list(LENGTH files count)
message(STATUS "${archive}: ${count} files")
