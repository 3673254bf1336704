#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The Meson build: `meson test` passes with both kinds built, under
# werror, with each choice of refusals, the suites against the shared
# library (the static one is what the Meson consumer's step takes); and it
# builds the library the
# CMake build does: the same version, the same SONAME, the same exported
# names under the same symbol version, and nothing abidiff can tell apart;
# its static objects are built as static (every symbol hidden, as in the
# CMake build's archive); its .pc files carry the version too. Each of
# these comparisons fails on a library or a version that differs.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

# Meson takes the warnings-as-errors of CI through werror, and the rest of
# the flags as they are.
export CXXFLAGS=${CXXFLAGS// -Werror/} CFLAGS=${CFLAGS// -Werror/}
both=$(scratch)
meson setup "$both" . --werror -Ddefault_library=both --buildtype=debugoptimized >/dev/null
ninja -C "$both" >/dev/null
suite meson test -C "$both" --num-processes "$(nproc)" --print-errorlogs

# The other refusals, both kinds again: a hook, which the suites define
# and the shared library leaves to the program (no stack-demo then), and
# none.
for refusals in hook none; do
  folder=$(scratch)
  meson setup "$folder" . --werror -Ddefault_library=both -Drefusals=$refusals \
    --buildtype=debugoptimized >/dev/null
  ninja -C "$folder" >/dev/null
  suite meson test -C "$folder" --num-processes "$(nproc)" --print-errorlogs
done

# The CMake build's shared and static library, with debug info alike.
cmake_shared=$(scratch)
cmake_static=$(scratch)
for kind in ON OFF; do
  folder=$cmake_shared
  [[ $kind == OFF ]] && folder=$cmake_static
  cmake -S . -B "$folder" -DBUILD_SHARED_LIBS=$kind -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBOUNDEDSTACK_DEMO=OFF -DBOUNDEDSTACK_TESTS=OFF -DBOUNDEDSTACK_BENCH=OFF >/dev/null
  cmake --build "$folder" --target boundedstack >/dev/null
done

# Fails unless the versions $1 (CMake's) and $2 (Meson's) are one.
same_version() {
  if [[ $1 != "$2" ]]; then
    echo "CMake builds version $1 and Meson $2" >&2
    return 1
  fi
  echo "the same version: $1"
}
cmake_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$cmake_shared/CMakeCache.txt")
meson_version=$(meson introspect --projectinfo "$both" |
  python3 -c 'import json, sys; print(json.load(sys.stdin)["version"])')
same_version "$cmake_version" "$meson_version"
for pc in "$both"/meson-private/boundedstack*.pc; do
  same_version "$cmake_version" "$(sed -n 's/^Version: //p' "$pc")"
done
other=$(scratch)
cp -r include scripts "$other"
sed -i 's/^#define BOUNDEDSTACK_VERSION_PATCH .*/#define BOUNDEDSTACK_VERSION_PATCH 99/' \
  "$other/include/boundedstack/version.h"
expect_failure "a version.h of another version" \
  same_version "$cmake_version" "$(python3 "$other/scripts/read-version.py")"

# Fails unless the shared libraries $1 (CMake's) and $2 (Meson's) have one
# SONAME, export the same symbols under the same versions, and abidiff
# finds no difference between them.
soname() { readelf -d "$1" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p'; }
exports() { nm -D --defined-only "$1" | awk '{ print $NF }' | sort; }
same_library() {
  if [[ $(soname "$1") != "$(soname "$2")" ]]; then
    echo "SONAME $(soname "$1") from CMake, $(soname "$2") from Meson" >&2
    return 1
  fi
  if ! diff <(exports "$1") <(exports "$2"); then
    echo "CMake's library exports other names than Meson's (< CMake's, > Meson's)" >&2
    return 1
  fi
  abidiff --no-show-locs "$1" "$2"
  echo "the same library: $(soname "$1"), $(exports "$1" | wc -l) exported names, no ABI difference"
}
cmake_library=$(readlink -f "$cmake_shared/libboundedstack.so")
meson_library=$(readlink -f "$both/libboundedstack.so")
same_library "$cmake_library" "$meson_library"
plain=$(scratch)
mapfile -t sources < <(git ls-files 'src/*.cpp')
g++ -shared -fPIC -O2 -g -Iinclude -Isrc "${sources[@]}" -Wl,-soname,"$(soname "$cmake_library")" \
  -o "$plain/libboundedstack.so"
expect_failure "a library built without hidden visibility or the version script" \
  same_library "$cmake_library" "$plain/libboundedstack.so"

# And it is the ABI of scripts/abi's newest baseline of its major version,
# which scripts/check-abi holds the CMake build to, and no other.
release_abi() {
  abidiff --no-show-locs --exported-interfaces-only "$1" "$2"
  echo "$(basename "$2"): the ABI of $(basename "$1" .abi), no difference"
}
newest=$(find scripts/abi -name "$(python3 scripts/read-version.py | cut -d . -f 1).*.abi" | sort -V | tail -1)
release_abi "$newest" "$meson_library"
expect_failure "a baseline of an older release" release_abi scripts/abi/2.2.0.abi "$meson_library"

# Fails unless every symbol the archive $1 defines is hidden: built as
# static, it exports nothing.
all_hidden() {
  local shown
  shown=$(readelf -sW "$1" | awk '$5 == "GLOBAL" && $7 != "UND" && $6 != "HIDDEN"')
  if [[ -n $shown ]]; then
    printf '%s defines symbols that are not hidden:\n%s\n' "$1" "$shown" >&2
    return 1
  fi
  echo "$(basename "$1"): every symbol hidden"
}
all_hidden "$cmake_static/libboundedstack.a"
all_hidden "$both/libboundedstack.a"
ar rcs "$plain/libboundedstack.a" "$both"/libboundedstack.so.*.p/*.o
expect_failure "an archive of the shared library's objects" all_hidden "$plain/libboundedstack.a"

# With vector search off, both builds tell callers so in settings.h.
scalar_meson=$(scratch)
scalar_cmake=$(scratch)
meson setup "$scalar_meson" . -Dvector_search=false -Dtests=disabled -Ddemo=false >/dev/null
cmake -S . -B "$scalar_cmake" -DBOUNDEDSTACK_VECTOR_SEARCH=OFF -DBOUNDEDSTACK_TESTS=OFF \
  -DBOUNDEDSTACK_BENCH=OFF -DBOUNDEDSTACK_DEMO=OFF >/dev/null
for build in "$scalar_meson" "$scalar_cmake"; do
  grep -qx '#define BOUNDEDSTACK_SCALAR_SEARCH 1' "$build/include/boundedstack/settings.h"
done
echo "vector search off: settings.h says so in both builds"
