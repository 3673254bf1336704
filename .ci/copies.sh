#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# tests/packaging/two-copies: a parent that brings the library in twice.
# Two copies of one major version configure, the first one in use, with a
# status line naming it; a copy of the next major version beside this one
# stops configuration with a message naming both, in either order, and
# after the installed package was found.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh
needs build "$readme_step"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
major=${version%%.*}
next=$(scratch)
git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$next"
sed -i "s/^#define BOUNDEDSTACK_VERSION_MAJOR .*/#define BOUNDEDSTACK_VERSION_MAJOR $((major + 1))/" \
  "$next/include/boundedstack/version.h"
next_version="$((major + 1)).${version#*.}"
prefix=$(scratch)
cmake --install build --prefix "$prefix" >/dev/null
package="the package found in $prefix/lib/cmake/boundedstack"

# Configures the parent with two copies and leaves its output in $log.
log=
configure() {
  log=$(scratch)/configure.log
  cmake -S tests/packaging/two-copies -B "$(scratch)" -DBOUNDEDSTACK_FIRST="$1" \
    -DBOUNDEDSTACK_SECOND="$2" -DCMAKE_PREFIX_PATH="$prefix" >"$log" 2>&1
}
# The log holds `text`, with CMake's line breaks taken out.
says() { tr -s ' \n' ' ' <"$log" | grep -qF -- "$1"; }

for pair in "$PWD $next" "$next $PWD" "package $next"; do
  read -r first second <<<"$pair"
  if configure "$first" "$second"; then
    cat "$log"
    echo "two major versions were accepted: $first, then $second" >&2
    exit 1
  fi
  if [[ $first == package ]]; then
    first_origin=$package
  else
    first_origin="the source tree in $first"
  fi
  first_version=$version second_version=$next_version
  [[ $first == "$next" ]] && first_version=$next_version second_version=$version
  if ! says "boundedstack $second_version (the source tree in $second) cannot be added" ||
    ! says "already has boundedstack $first_version, from $first_origin"; then
    cat "$log"
    echo "the message does not name both copies" >&2
    exit 1
  fi
done
echo "a copy of major version $((major + 1)) beside $version stops configuration, naming both"

for first in "$PWD" package; do
  origin="the source tree in $PWD"
  [[ $first == package ]] && origin=$package
  if ! configure "$first" "$PWD" ||
    ! says "boundedstack: using $version from $origin; the copy in $PWD ($version) adds nothing"; then
    cat "$log"
    echo "two copies of $version did not configure with one in use" >&2
    exit 1
  fi
done
echo "two copies of $version configure, the first one in use"
