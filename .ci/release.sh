#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The release archive: written with its SHA-256 by the package_source
# target, with an IDE's build folder and clangd's cache in the checkout;
# holding exactly the tracked files, under boundedstack-<version>/ (and so
# the tree whose tests passed in the earlier steps); the README's run
# command works in it unpacked, and made again from there it holds the
# same files. Then the example fetches it with FetchContent, checked
# against that SHA-256.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

# What an IDE and clangd leave in a checkout; none of it is the project's.
mkdir -p .cache/clangd/index
echo "not the project's" >.cache/clangd/index/stack.cpp.idx
on_exit 'rm -rf .cache cmake-build-debug'
cmake -B cmake-build-debug -DCMAKE_BUILD_TYPE=Debug >/dev/null

cmake --build build --target package_source >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
name=boundedstack-$version
archive=$PWD/build/$name.tar.gz
(cd build && sha256sum --check "$name.tar.gz.sha256")

# The archive's files, without the leading folder; any entry outside it
# is kept whole, and so differs.
members() { tar -tzf "$1" | sed "s|^$name/||" | sort; }
tracked=$(git ls-files | sort)
if ! diff <(echo "$tracked") <(members "$archive"); then
  echo "the archive holds other files than git tracks (> in the archive, < tracked only)" >&2
  exit 1
fi
echo "$archive: the $(wc -l <<<"$tracked") tracked files, under $name/"

unpacked=$(scratch)
tar -xzf "$archive" -C "$unpacked"
(
  cd "$unpacked/$name"
  eval "$(readme_command run)" | tail -n 3
  mkdir -p cmake-build-debug .cache/clangd
  echo "not the project's" >.cache/clangd/stack.idx
  cmake -B cmake-build-debug -DBOUNDEDSTACK_TESTS=OFF >/dev/null
  cmake --build build --target package_source >/dev/null
  if ! diff <(echo "$tracked") <(members "build/$name.tar.gz"); then
    echo "made from the unpacked archive, the archive holds other files (> above)" >&2
    exit 1
  fi
  echo "made again from the unpacked archive: the same files"
)

fetched=$(scratch)
cmake -S examples -B "$fetched" -DBOUNDEDSTACK_ARCHIVE="$archive" \
  -DBOUNDEDSTACK_ARCHIVE_SHA256="$(cut -d ' ' -f 1 "$archive.sha256")" >/dev/null
cmake --build "$fetched" >/dev/null
check_output "$fetched/stack-example" examples/expected-output.txt
