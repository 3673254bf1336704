#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The release archive: written with its SHA-256 by the package_source
# target, free of version control and build output, and, unpacked in a
# folder of its own, passing the README's two quick-start commands. Then
# the example fetches it with FetchContent, checked against that SHA-256.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

cmake --build build --target package_source >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
archive=build/boundedstack-$version.tar.gz
(cd build && sha256sum --check "boundedstack-$version.tar.gz.sha256")

contents=$(tar -tzf "$archive")
if grep -E '(^|/)(\.git|build[^/]*|CMakeFiles)(/|$)|CMakeCache\.txt' <<<"$contents"; then
  echo "the archive holds version control or build output (above)" >&2
  exit 1
fi
if grep -v "^boundedstack-$version/" <<<"$contents"; then
  echo "the archive holds files outside boundedstack-$version/ (above)" >&2
  exit 1
fi
echo "$archive: $(wc -l <<<"$contents") entries, all under boundedstack-$version/"

unpacked=$(scratch)
tar -xzf "$archive" -C "$unpacked"
(
  cd "$unpacked/boundedstack-$version"
  cmake -B build >/dev/null && cmake --build build >/dev/null && ./build/stack-demo
  cmake -B build && cmake --build build && ctest --test-dir build --output-on-failure --no-tests=error
) | tail -n 4

fetched=$(scratch)
cmake -S examples -B "$fetched" -DBOUNDEDSTACK_ARCHIVE="$PWD/$archive" \
  -DBOUNDEDSTACK_ARCHIVE_SHA256="$(cut -d ' ' -f 1 "$archive.sha256")" >/dev/null
cmake --build "$fetched" >/dev/null
check_output "$fetched/stack-example" examples/expected-output.txt
