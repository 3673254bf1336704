#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# Installs the library built in build/ (static) or build-shared/ (shared)
# into a scratch prefix, checks what was installed, and builds and runs the
# programs of examples/ and tests/packaging/ against it from outside the
# tree: the example through find_package, add_subdirectory (static only)
# and pkg-config; an application whose own global Stack, push and
# printStack live beside the library's; a shared library of a consumer's
# own with the static library inside, which exports only its own symbol;
# and requests for the major versions before and after, which must fail.
#
#   .ci/consumers.sh static|shared
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

kind=$1
build=build
[[ $kind == shared ]] && build=build-shared
if [[ $kind == shared ]]; then
  needs build-shared "$shared_step"
else
  needs build "$readme_step"
fi
prefix=$(scratch)
cmake --install "$build" --prefix "$prefix" >/dev/null

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
library="lib/libboundedstack.a"
if [[ $kind == shared ]]; then
  library="lib/libboundedstack.so
lib/libboundedstack.so.${version%%.*}
lib/libboundedstack.so.$version"
fi
expected="include/boundedstack/boundedstack.h
include/boundedstack/concurrent_stack.h
include/boundedstack/detail/refusals.h
include/boundedstack/detail/search_inline.h
include/boundedstack/detail/vectors16.h
include/boundedstack/export.h
include/boundedstack/settings.h
include/boundedstack/stack.h
include/boundedstack/stack_ptr.h
include/boundedstack/version.h
lib/cmake/boundedstack/boundedstack-config-version.cmake
lib/cmake/boundedstack/boundedstack-config.cmake
lib/cmake/boundedstack/boundedstack-$kind-targets-release.cmake
lib/cmake/boundedstack/boundedstack-$kind-targets.cmake
$library
lib/pkgconfig/boundedstack-$kind.pc
lib/pkgconfig/boundedstack.pc"
installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
if [[ "$installed" != "$(sort <<<"$expected")" ]]; then
  echo "the install holds other files than expected:" >&2
  diff <(sort <<<"$expected") <(echo "$installed") >&2
  exit 1
fi
echo "installed: the library, its headers, the CMake package and the .pc files"

outside=$(scratch)
cp -r examples tests/packaging/* "$outside/"

# The parent's C++20 and empty build type reach every compile command.
check_parent_settings() {
  if ! grep -qx 'CMAKE_BUILD_TYPE:STRING=' "$1/CMakeCache.txt"; then
    echo "$1: the parent's empty build type was changed" >&2
    exit 1
  fi
  commands=$(grep '"command"' "$1/compile_commands.json")
  if grep -v -- '++20 ' <<<"$commands" ||
    grep -E -- ' -O[0-9s]? | -DNDEBUG ' <<<"$commands"; then
    echo "$1: the compile commands above lost the parent's settings" >&2
    exit 1
  fi
}

ways=(find-package)
[[ $kind == static ]] && ways+=(subproject)
for way in "${ways[@]}"; do
  where=(-DCMAKE_PREFIX_PATH="$prefix")
  [[ $way == subproject ]] && where=(-DBOUNDEDSTACK_SOURCE_TREE="$PWD")
  cmake -S "$outside/examples" -B "$outside/$way" "${where[@]}" \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
  cmake --build "$outside/$way" >/dev/null
  check_parent_settings "$outside/$way"
  check_output "$outside/$way/stack-example" examples/expected-output.txt
done
# check_output, which every step's programs are held to, on a program
# that writes the example's bytes with one more at the front.
if [[ $kind == static ]]; then
  planted=$(scratch)
  printf '#!/bin/sh\nprintf x\ncat %q\n' "$PWD/examples/expected-output.txt" \
    >"$planted/writes-other-bytes"
  chmod +x "$planted/writes-other-bytes"
  expect_failure "a program whose output differs from what is expected" \
    check_output "$planted/writes-other-bytes" examples/expected-output.txt
fi
if [[ $kind == static ]]; then
  built=$(find "$outside/subproject" -type f -perm -u+x ! -path '*/CMakeFiles/*' -printf '%f\n')
  if [[ "$built" != stack-example ]]; then
    printf 'the subproject built more than the example:\n%s\n' "$built" >&2
    exit 1
  fi
fi

# pkg-config, the way the README shows it, with the run-time path that a
# shared library needs.
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
read -ra extra_flags <<<"$CXXFLAGS"
read -ra package_flags <<<"$(pkg-config --cflags --libs boundedstack)"
# With both compilers, at the oldest standard the headers take and at the
# newest, under strict warnings.
for compiler in g++ clang++; do
  for standard in 11 17 20; do
    "$compiler" -std=c++$standard -Wall -Wextra -Wpedantic -Wconversion -Wshadow \
      "${extra_flags[@]}" "$outside/examples/stack_example.cpp" "${package_flags[@]}" \
      -Wl,-rpath,"$(pkg-config --variable=libdir boundedstack)" \
      -o "$outside/pkg-config-example"
    "$outside/pkg-config-example" 2>/dev/null | cmp - examples/expected-output.txt
  done
done
echo "pkg-config: the example, built with g++ and clang++ at C++11, 17 and 20, as expected"
# A static library's users must compile with BOUNDEDSTACK_STATIC, which
# nothing on Linux notices the lack of: on Windows every call would go to
# a DLL's import (__imp_) that is not there. A shared one's must not.
for module in boundedstack "boundedstack-$kind"; do
  cflags=" $(pkg-config --cflags "$module") "
  defined=shared
  if [[ $cflags == *" -DBOUNDEDSTACK_STATIC "* ]]; then
    defined=static
  fi
  if [[ $defined != "$kind" ]]; then
    echo "pkg-config's $module, of the $kind library, gives the flags$cflags" >&2
    exit 1
  fi
done
echo "pkg-config: BOUNDEDSTACK_STATIC for the static library alone"

consumers=(name-clash)
[[ $kind == static ]] && consumers+=(shared-consumer)
# Optimised, as a clash between inline and out-of-line definitions of one
# name would show there too.
for consumer in "${consumers[@]}"; do
  cmake -S "$outside/$consumer" -B "$outside/$consumer-build" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$outside/$consumer-build" >/dev/null
  check_output "$outside/$consumer-build/$consumer" "tests/packaging/$consumer/expected-output.txt"
done
if [[ $kind == static ]]; then
  check_exports_only "$outside/shared-consumer-build/libstack-user.so" runStackUser
fi

# The package's version file accepts its own major version and refuses the
# one before and the one after; the check must catch a version file that
# accepts any newer version instead, and one that accepts the next major.
major=$(sed -n 's/^#define BOUNDEDSTACK_VERSION_MAJOR \([0-9]*\)$/\1/p' include/boundedstack/version.h)
check_majors() {
  local prefix=$1 other
  cmake -S "$outside/other-major" -B "$(scratch)" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBOUNDEDSTACK_MAJOR="$major" >/dev/null
  for other in $((major - 1)) $((major + 1)); do
    if cmake -S "$outside/other-major" -B "$(scratch)" -DCMAKE_PREFIX_PATH="$prefix" \
      -DBOUNDEDSTACK_MAJOR="$other" >/dev/null 2>&1; then
      echo "find_package(boundedstack $other) accepted version $version" >&2
      return 1
    fi
  done
  echo "find_package(boundedstack $major) succeeds; $((major - 1)) and $((major + 1)) fail"
}
check_majors "$prefix"
if [[ $kind == static ]]; then
  planted=$(scratch)
  cp -r "$prefix/." "$planted"
  cat >"$planted/any-newer.cmake" <<'CODE'
include(CMakePackageConfigHelpers)
write_basic_package_version_file(${FILE} VERSION ${VERSION} COMPATIBILITY AnyNewerVersion)
CODE
  cmake -DFILE="$planted/lib/cmake/boundedstack/boundedstack-config-version.cmake" \
    -DVERSION="$version" -P "$planted/any-newer.cmake"
  expect_failure "a version file that accepts any newer version" check_majors "$planted"
  # One that refuses the major version before but takes any after it.
  cat >"$planted/lib/cmake/boundedstack/boundedstack-config-version.cmake" <<CODE
set(PACKAGE_VERSION "$version")
if(PACKAGE_FIND_VERSION_MAJOR LESS $major)
  set(PACKAGE_VERSION_COMPATIBLE FALSE)
else()
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
endif()
CODE
  expect_failure "a version file that accepts the next major version" check_majors "$planted"
fi
