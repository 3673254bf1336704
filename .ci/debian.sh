#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The Debian packages from packaging/debian: `dpkg-buildpackage -us -uc`
# on the release archive (as the orig tarball) with packaging/debian as
# debian/, the suite run in the build, the symbols file checked at
# DPKG_GENSYMBOLS_CHECK_LEVEL=4; lintian clean of errors and warnings,
# blhc clean. Then the packages unpacked into a folder of their own (never
# into /usr) and consumers built against them: CMake's find_package (the
# shared library unless the static one is asked for, as a component or
# with BUILD_SHARED_LIBS=OFF), pkg-config from C++, and C.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

version=$(python3 scripts/read-version.py)
made=$(scratch)
cmake -DTREE="$PWD" -DBUILD="$made" -DPROJECT=boundedstack -DVERSION="$version" \
  -DGIT="$(command -v git)" -P cmake/release-archive.cmake >/dev/null
archive=$(cat "$made/release-archive.txt")
work=$(scratch)
cp "$made/$archive" "$work/boundedstack_$version.orig.tar.gz"
tar -xzf "$made/$archive" -C "$work"
tree=$work/${archive%.tar.gz}
cp -r packaging/debian "$tree/debian"
# packaging/debian/changelog is the packaging's history; a tree of a newer
# version than its last entry is packaged as that version's first.
if [[ $(cd "$tree" && dpkg-parsechangelog -S Version) != "$version"-* ]]; then
  {
    printf 'boundedstack (%s-1) unstable; urgency=medium\n\n' "$version"
    printf '  * Upstream release %s.\n\n' "$version"
    printf ' -- %s  %s\n\n' "$(cd "$tree" && dpkg-parsechangelog -S Maintainer)" \
      "$(date -R -d "@$(git log -1 --format=%ct)")"
    cat "$tree/debian/changelog"
  } >"$tree/debian/changelog.new"
  mv "$tree/debian/changelog.new" "$tree/debian/changelog"
  echo "packaged as $version-1, a version newer than packaging/debian/changelog's last"
fi

log=$work/build.log
(
  cd "$tree"
  unset CXXFLAGS CFLAGS
  DEB_BUILD_OPTIONS="parallel=${CMAKE_BUILD_PARALLEL_LEVEL}" DEB_CXXFLAGS_APPEND=-Werror \
    DEB_CFLAGS_APPEND=-Werror dpkg-buildpackage -us -uc
) >"$log" 2>&1 || {
  tail -n 60 "$log"
  echo "dpkg-buildpackage failed; the last of its log is above" >&2
  exit 1
}
grep -E '^(dpkg-buildpackage|dpkg-gensymbols|100% tests passed)' "$log" || true
changes=$(find "$work" -maxdepth 1 -name '*.changes')
lintian --fail-on error,warning --tag-display-limit 0 "$changes"
echo "lintian: no error or warning"
blhc "$log"
echo "blhc: every compiler call with the build flags"
planted_log=$work/planted.log
cp "$log" "$planted_log"
echo "/usr/bin/c++ -c -o planted.o planted.cpp" >>"$planted_log"
expect_failure "a compiler call without the build flags" blhc "$planted_log"

# The packages' files, in a folder of their own.
root=$(scratch)
for deb in "$work"/libboundedstack2_*.deb "$work"/libboundedstack-dev_*.deb; do
  dpkg -x "$deb" "$root"
done
libdir=$root/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)
export LD_LIBRARY_PATH=$libdir
# Whether the program $1 runs the shared library ("shared") or none.
kind_of() {
  if readelf -d "$1" | grep -q 'NEEDED.*libboundedstack\.so\.2'; then echo shared; else echo static; fi
}
# Fails unless the program $1 is linked with the kind $2 and writes the
# demonstration's lines.
check_consumer() {
  if [[ $(kind_of "$1") != "$2" ]]; then
    echo "$1 is not linked with the $2 library" >&2
    return 1
  fi
  check_output "$1" tests/demo/demo-output.txt
}

cmake_consumer=$(scratch)
cat >"$cmake_consumer/CMakeLists.txt" <<'CODE'
cmake_minimum_required(VERSION 3.20)
project(debian-consumer CXX)
find_package(boundedstack 2 CONFIG REQUIRED ${KIND})
add_executable(consumer ${SOURCE})
target_link_libraries(consumer PRIVATE boundedstack::boundedstack)
CODE
for way in "shared" "static -DKIND=static" "static -DBUILD_SHARED_LIBS=OFF" \
  "shared -DKIND=shared" "shared -DBUILD_SHARED_LIBS=ON"; do
  read -r wanted flag <<<"$way"
  build=$(scratch)
  cmake -S "$cmake_consumer" -B "$build" -DCMAKE_PREFIX_PATH="$root/usr" \
    -DSOURCE="$PWD/tests/packaging/meson-consumer/main.cpp" ${flag:+"$flag"} >/dev/null
  cmake --build "$build" >/dev/null
  echo "find_package with ${flag:-nothing asked}: the $wanted library"
  check_consumer "$build/consumer" "$wanted"
done
expect_failure "a consumer of the shared library checked for the static one" \
  check_consumer "$build/consumer" static

export PKG_CONFIG_PATH=$libdir/pkgconfig
read -ra package_flags <<<"$(pkg-config --cflags --libs boundedstack)"
programs=$(scratch)
"${CXX:-c++}" -std=c++11 $CXXFLAGS tests/packaging/meson-consumer/main.cpp "${package_flags[@]}" \
  -o "$programs/pkg-config-consumer"
check_consumer "$programs/pkg-config-consumer" shared
"${CC:-cc}" -std=c99 $CFLAGS tests/packaging/meson-consumer/main.c "${package_flags[@]}" \
  -o "$programs/c-consumer"
check_consumer "$programs/c-consumer" shared
