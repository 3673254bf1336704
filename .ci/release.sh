#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The release archive: written with its SHA-256 by the package_source
# target, with an IDE's build folder and clangd's cache in the checkout,
# and the same bytes from another clone with other file times;
# holding exactly the tracked files, their list and the archive's name,
# under that name (and so the tree whose tests passed in the earlier
# steps). The name is boundedstack-<version>-dev+g<commit>, but for the
# commit tagged v<version>: boundedstack-<version>. The README's run
# command works in it unpacked, and made again from there, with a folder
# of the user's beside the sources, it holds the same files under the same
# name. Then the example fetches it with FetchContent, checked against
# that SHA-256.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh
needs build "$readme_step"

# What an IDE and clangd leave in a checkout; none of it is the project's.
mkdir -p .cache/clangd/index
echo "not the project's" >.cache/clangd/index/stack.cpp.idx
on_exit 'rm -rf .cache cmake-build-debug'
cmake -B cmake-build-debug -DCMAKE_BUILD_TYPE=Debug >/dev/null

cmake --build build --target package_source >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
# The name a commit that is not the release's gives itself.
name=boundedstack-$version-dev+g$(git rev-parse --short=12 HEAD)
if [[ $(git tag --points-at HEAD --list "v$version") == "v$version" ]]; then
  name=boundedstack-$version
fi
if [[ $(cat build/release-archive.txt) != "$name.tar.gz" ]]; then
  echo "the archive is named $(cat build/release-archive.txt), not $name.tar.gz" >&2
  exit 1
fi
archive=$PWD/build/$name.tar.gz
(cd build && sha256sum --check "$name.tar.gz.sha256")

# Fails unless the archive $1 holds the tracked files and their list,
# .archive-files, under $name/; an entry outside it is kept whole, and so
# differs. A tar that fails fails this too.
tracked=$( (git ls-files && echo .archive-files && echo .archive-name) | sort)
holds_the_tracked_files() {
  local listed
  listed=$(tar -tzf "$1")
  if ! diff <(echo "$tracked") <(sed "s|^$name/||" <<<"$listed" | grep -v '/$\|^$' | sort); then
    echo "$1 holds other files than git tracks (> in the archive, < tracked only)" >&2
    return 1
  fi
  echo "$1: the $(wc -l <<<"$tracked") tracked files and their list, under $name/"
}
holds_the_tracked_files "$archive"
truncated=$(scratch)/truncated.tar.gz
head -c 2000 "$archive" >"$truncated"
expect_failure "an archive that tar cannot read to its end" holds_the_tracked_files "$truncated"

# The same bytes from another clone of the commit, whose files have other
# times, made at least a second later.
other=$(scratch)
git clone -q . "$other/clone"
git -C "$other/clone" ls-files -z | (cd "$other/clone" && xargs -0 touch -d '2001-02-03 04:05:06')
sleep 1
cmake -S "$other/clone" -B "$other/build" -DBOUNDEDSTACK_TESTS=OFF -DBOUNDEDSTACK_BENCH=OFF \
  -DBOUNDEDSTACK_DEMO=OFF >/dev/null
cmake --build "$other/build" --target package_source >/dev/null
cmp "$archive" "$other/build/$name.tar.gz"
cmp "$archive.sha256" "$other/build/$name.tar.gz.sha256"
echo "made again from another clone with other file times: the same bytes, $(cut -d ' ' -f 1 "$archive.sha256")"

# Tagged as the release, the same commit makes boundedstack-<version>.
git -C "$other/clone" tag "v$version"
cmake --build "$other/build" --target package_source >/dev/null
released=boundedstack-$version.tar.gz
if [[ $(cat "$other/build/release-archive.txt") != "$released" ]] ||
  [[ -n $(tar -tzf "$other/build/$released" | grep -v "^boundedstack-$version/") ]] ||
  [[ $(tar -xzOf "$other/build/$released" "boundedstack-$version/.archive-name") != "boundedstack-$version" ]]; then
  echo "the commit tagged v$version does not make $released, its files under boundedstack-$version/" >&2
  exit 1
fi
echo "tagged v$version, the commit makes $released"

unpacked=$(scratch)
tar -xzf "$archive" -C "$unpacked"
(
  cd "$unpacked/$name"
  eval "$(readme_command run)" | tail -n 3
  mkdir -p cmake-build-debug .cache/clangd my-build/objects
  echo "not the project's" >.cache/clangd/stack.idx
  echo "not the project's" >my-build/objects/stack.o
  cmake -B cmake-build-debug -DBOUNDEDSTACK_TESTS=OFF >/dev/null
  cmake --build build --target package_source >/dev/null
  holds_the_tracked_files "build/$name.tar.gz"
  echo "made again from the unpacked archive, with a folder of the user's in it: the same files, named as it was"
)

fetched=$(scratch)
cmake -S examples -B "$fetched" -DBOUNDEDSTACK_ARCHIVE="$archive" \
  -DBOUNDEDSTACK_ARCHIVE_SHA256="$(cut -d ' ' -f 1 "$archive.sha256")" >/dev/null
cmake --build "$fetched" >/dev/null
check_output "$fetched/stack-example" examples/expected-output.txt
