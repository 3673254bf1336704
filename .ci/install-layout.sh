#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# A Release and a Debug install share one prefix, with the library folder
# given as lib64: both libraries, both CMake configurations and both .pc
# files are there; a Debug consumer links the Debug library, one of any
# other build type (or none) the Release one; and pkg-config finds each
# library in lib64, which the check must not find in lib. (Debian's CMake
# does not look in lib64 for packages, so the consumers name the package's
# folder.) Then the static and the shared library share a prefix too.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

prefix=$(scratch)
for config in Release Debug; do
  build=$(scratch)
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=$config -DCMAKE_INSTALL_LIBDIR=lib64 \
    -DBOUNDEDSTACK_DEMO=OFF -DBOUNDEDSTACK_TESTS=OFF -DBOUNDEDSTACK_BENCH=OFF >/dev/null
  cmake --build "$build" >/dev/null
  cmake --install "$build" --prefix "$prefix" >/dev/null
done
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
lib64/cmake/boundedstack/boundedstack-config-version.cmake
lib64/cmake/boundedstack/boundedstack-config.cmake
lib64/cmake/boundedstack/boundedstack-static-targets-debug.cmake
lib64/cmake/boundedstack/boundedstack-static-targets-release.cmake
lib64/cmake/boundedstack/boundedstack-static-targets.cmake
lib64/libboundedstack.a
lib64/libboundedstackd.a
lib64/pkgconfig/boundedstack-static.pc
lib64/pkgconfig/boundedstack.pc
lib64/pkgconfig/boundedstackd-static.pc
lib64/pkgconfig/boundedstackd.pc"
installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
if [[ "$installed" != "$expected" ]]; then
  echo "the two installs hold other files than expected:" >&2
  diff <(echo "$expected") <(echo "$installed") >&2
  exit 1
fi
echo "Release and Debug installed side by side, in lib64"

# Each build type of a consumer links the library users expect: Debug the
# d one, every other (and none) the release one.
for config in Release Debug RelWithDebInfo MinSizeRel ""; do
  library=libboundedstack.a
  [[ $config == Debug ]] && library=libboundedstackd.a
  build=$(scratch)
  cmake -S examples -B "$build" -DCMAKE_BUILD_TYPE="$config" \
    -Dboundedstack_DIR="$prefix/lib64/cmake/boundedstack" >/dev/null
  linked=$(cmake --build "$build" --verbose | grep -o "lib64/libboundedstack[d]*\.a" | sort -u)
  if [[ "$linked" != "lib64/$library" ]]; then
    echo "a ${config:-no build type} consumer linked ${linked:-no boundedstack library}, not $library" >&2
    exit 1
  fi
  check_output "$build/stack-example" examples/expected-output.txt
  echo "a consumer of ${config:-no build type} links $library"
done

# Each .pc file names the prefix's lib64 as its libdir, and a program built
# with its flags runs. The check must catch a .pc file that says lib.
read -ra extra_flags <<<"$CXXFLAGS"
check_pc_files() {
  local prefix=$1 module libdir
  for module in boundedstack boundedstackd; do
    libdir=$(PKG_CONFIG_PATH="$prefix/lib64/pkgconfig" pkg-config --variable=libdir "$module")
    if [[ $(realpath -m "$libdir") != "$(realpath "$prefix/lib64")" ]]; then
      echo "$module.pc names $libdir as its libdir, not the prefix's lib64" >&2
      return 1
    fi
    read -ra package_flags <<<"$(PKG_CONFIG_PATH="$prefix/lib64/pkgconfig" \
      pkg-config --cflags --libs "$module")"
    "${CXX:-c++}" -std=c++11 "${extra_flags[@]}" examples/stack_example.cpp \
      "${package_flags[@]}" -o "$prefix/$module-example"
    check_output "$prefix/$module-example" examples/expected-output.txt
  done
  echo "pkg-config: boundedstack and boundedstackd, from lib64"
}
check_pc_files "$prefix"

planted=$(scratch)
cp -r "$prefix/." "$planted"
sed -i 's|^libdir=\(.*\)/lib64$|libdir=\1/lib|' "$planted"/lib64/pkgconfig/*.pc
expect_failure "a .pc file whose libdir is lib" check_pc_files "$planted"

# The static and the shared library in one prefix, installed both ways
# round: neither takes the other away, and a consumer gets the kind it asks
# for, as a component or through its BUILD_SHARED_LIBS (the shared one when
# it asks for neither), and through pkg-config's boundedstack-static and
# boundedstack-shared; a component it does not have (stati) fails
# find_package.
needs build "$readme_step"
needs build-shared "$shared_step"
consumer=$(scratch)
cat >"$consumer/CMakeLists.txt" <<'CODE'
cmake_minimum_required(VERSION 3.20)
project(kind-consumer CXX)
find_package(boundedstack 2 CONFIG REQUIRED ${KIND})
add_executable(stack-example ${SOURCE})
target_link_libraries(stack-example PRIVATE boundedstack::boundedstack)
CODE
# Whether the program $1 runs the shared library ("shared") or none.
kind_of() {
  if readelf -d "$1" | grep -q 'NEEDED.*libboundedstack'; then echo shared; else echo static; fi
}
for order in "build build-shared" "build-shared build"; do
  prefix=$(scratch)
  for build in $order; do
    cmake --install "$build" --prefix "$prefix" >/dev/null
  done
  for way in "static -DKIND=static" "shared -DKIND=shared" "static -DBUILD_SHARED_LIBS=OFF" \
    "shared -DBUILD_SHARED_LIBS=ON" "shared"; do
    read -r wanted flag <<<"$way"
    build=$(scratch)
    cmake -S "$consumer" -B "$build" -DCMAKE_PREFIX_PATH="$prefix" \
      -DSOURCE="$PWD/examples/stack_example.cpp" -DCMAKE_BUILD_RPATH="$prefix/lib" \
      ${flag:+"$flag"} >/dev/null
    cmake --build "$build" >/dev/null
    if [[ $(kind_of "$build/stack-example") != "$wanted" ]]; then
      echo "installed as $order, a consumer with ${flag:-nothing asked} did not get the $wanted library" >&2
      exit 1
    fi
    check_output "$build/stack-example" examples/expected-output.txt
  done
  # A component the package does not have fails find_package.
  if cmake -S "$consumer" -B "$(scratch)" -DCMAKE_PREFIX_PATH="$prefix" \
    -DSOURCE="$PWD/examples/stack_example.cpp" -DKIND=stati >/dev/null 2>&1; then
    echo "installed as $order, find_package(boundedstack 2 REQUIRED stati) succeeded" >&2
    exit 1
  fi
  for wanted in static shared; do
    read -ra package_flags <<<"$(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" \
      pkg-config --cflags --libs "boundedstack-$wanted")"
    "${CXX:-c++}" -std=c++11 "${extra_flags[@]}" examples/stack_example.cpp \
      "${package_flags[@]}" -Wl,-rpath,"$prefix/lib" -o "$prefix/$wanted-example"
    if [[ $(kind_of "$prefix/$wanted-example") != "$wanted" ]]; then
      echo "installed as $order, pkg-config's boundedstack-$wanted did not give the $wanted library" >&2
      exit 1
    fi
    check_output "$prefix/$wanted-example" examples/expected-output.txt
  done
  echo "static and shared installed as $order: each consumer gets the kind it asks for"
done
