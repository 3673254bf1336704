#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The C face from C: boundedstack.h alone, with gcc and clang, at C99 and
# C11, -pedantic and every warning an error; then the C test program,
# compiled and linked by gcc alone, with no C++ runtime, against the
# installed static library (build/) and the installed shared one
# (build-shared/), through pkg-config and through a C-only CMake project
# (project(x C)), each writing the bytes the test expects.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh
needs build "$readme_step"
needs build-shared "$shared_step"

strict=(-pedantic -Wall -Wextra -Werror -Iinclude)
for compiler in gcc clang; do
  for standard in c99 c11; do
    echo '#include "boundedstack/boundedstack.h"' |
      "$compiler" -std=$standard "${strict[@]}" -fsyntax-only -x c -
  done
  echo "$compiler: boundedstack.h alone at C99 and C11"
done

expected=tests/c/c_face_test_output.txt
for build in build build-shared; do
  prefix=$(scratch)
  cmake --install "$build" --prefix "$prefix" >/dev/null
  pc_dir=$(dirname "$(find "$prefix" -name boundedstack.pc)")
  program=$(scratch)/c-face-test
  # shellcheck disable=SC2046
  gcc -std=c99 "${strict[@]}" tests/c/c_face_test.c \
    $(PKG_CONFIG_PATH=$pc_dir pkg-config --cflags --libs boundedstack) \
    -Wl,-rpath,"$prefix/lib" -o "$program"
  if readelf -d "$program" "$prefix"/lib/libboundedstack.so* 2>/dev/null |
    grep -E 'NEEDED.*lib(std)?c\+\+'; then
    echo "$build: the C program, or the library, needs a C++ runtime" >&2
    exit 1
  fi
  check_output "$program" "$expected"

  project=$(scratch)
  cat >"$project/CMakeLists.txt" <<'CODE'
cmake_minimum_required(VERSION 3.16)
project(c-consumer C)
find_package(boundedstack 2 REQUIRED)
add_executable(c-face-test c_face_test.c)
target_link_libraries(c-face-test PRIVATE boundedstack::boundedstack)
CODE
  cp tests/c/c_face_test.c "$project/"
  cmake -S "$project" -B "$project/build" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_BUILD_RPATH="$prefix/lib" >/dev/null
  cmake --build "$project/build" >/dev/null
  check_output "$project/build/c-face-test" "$expected"
  echo "$build, installed: a C program through pkg-config and a C-only CMake project"
done
