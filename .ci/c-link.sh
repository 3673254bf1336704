#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# C consumers linked as C. The static library (build/) refers to nothing
# of the C++ runtime or the unwinder that it does not define itself, which
# must fail on an archive with a member that calls operator new. A C
# program in a CMake project with both C and C++ enabled, against the
# installed static library, is linked by the C compiler and, linked with
# --no-as-needed, records no C++ runtime. And the static and the shared
# library (build-shared/) installed into one prefix, their .pc files of
# one time, leave boundedstack.pc to the kind installed last, each way
# round.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh
needs build "$readme_step"
needs build-shared "$shared_step"

# Fails if the archive $1 refers to a C++ symbol, or one of the C++
# runtime's or the unwinder's, that it does not define.
needs_no_cxx_runtime() {
  local undefined
  undefined=$(comm -23 <(nm -u "$1" | awk '{ print $NF }' | sort -u) \
    <(nm --defined-only "$1" | awk 'NF == 3 { print $3 }' | sort -u) |
    grep -E '^(_Z|__cxa_|__gxx_|_Unwind_)' || true)
  if [[ -n $undefined ]]; then
    printf '%s\n' "$undefined" | c++filt >&2
    echo "$1 needs the C++ runtime for the symbols above" >&2
    return 1
  fi
}
needs_no_cxx_runtime build/libboundedstack.a
echo "build/libboundedstack.a needs nothing of the C++ runtime or the unwinder"
planted=$(scratch)
cp build/libboundedstack.a "$planted/"
echo 'int* make() { return new int(1); }' | g++ -x c++ -c - -o "$planted/new.o"
ar r "$planted/libboundedstack.a" "$planted/new.o" 2>/dev/null
expect_failure "an archive member that calls operator new" \
  needs_no_cxx_runtime "$planted/libboundedstack.a"

# A C program of a C and C++ project, against the installed static library.
prefix=$(scratch)
cmake --install build --prefix "$prefix" >/dev/null
project=$(scratch)
cp tests/c/c_face_test.c "$project/"
cat >"$project/CMakeLists.txt" <<'CODE'
cmake_minimum_required(VERSION 3.16)
project(c-and-cxx C CXX)
find_package(boundedstack 2 REQUIRED)
add_executable(c-face-test c_face_test.c)
target_link_libraries(c-face-test PRIVATE boundedstack::boundedstack)
target_link_options(c-face-test PRIVATE LINKER:--no-as-needed)
CODE
cmake -S "$project" -B "$project/build" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
link_line=$(cmake --build "$project/build" -- -v | grep -- '-o c-face-test')
if [[ $link_line != *"$(basename "$(cmake -LA -N "$project/build" |
  sed -n 's/^CMAKE_C_COMPILER:[A-Z]*=//p')")"* ]] || [[ $link_line == *c++* ]]; then
  printf '%s\n' "$link_line" >&2
  echo "the C program is not linked by the C compiler" >&2
  exit 1
fi
if readelf -d "$project/build/c-face-test" | grep -E 'NEEDED.*lib(std)?c\+\+'; then
  echo "the C program, linked with --no-as-needed, needs the C++ runtime" >&2
  exit 1
fi
check_output "$project/build/c-face-test" tests/c/c_face_test_output.txt
echo "a C program of a C and C++ project is linked as C, with no C++ runtime"

# Installs the builds $1 and $2 into one prefix, their .pc files of one
# time, and fails unless boundedstack.pc is $2's.
installed_last_wins() {
  local prefix first second
  prefix=$(scratch)
  first=$(find "$1/pkgconfig" -name boundedstack.pc)
  second=$(find "$2/pkgconfig" -name boundedstack.pc)
  touch -d '2026-01-01 00:00:00' "$first" "$second"
  cmake --install "$1" --prefix "$prefix" >/dev/null
  cmake --install "$2" --prefix "$prefix" >/dev/null
  if ! cmp -s "$second" "$prefix/lib/pkgconfig/boundedstack.pc"; then
    echo "$1, then $2, into one prefix: boundedstack.pc is not $2's" >&2
    return 1
  fi
}
installed_last_wins build build-shared
installed_last_wins build-shared build
echo "static and shared into one prefix, .pc files of one time: boundedstack.pc is the last kind's"
