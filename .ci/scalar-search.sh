#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The library built with BOUNDEDSTACK_VECTOR_SEARCH=OFF (the scalar-search
# preset): its search compares one by one (.ci/search-code.sh reads its
# machine code), and it tells its callers so, through the CMake target and
# the .pc file, so that their inline part does too. The one-by-one path
# itself runs in every build's path tests, and the inline part without
# vectors in the 32-bit build's suite.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

cmake --fresh --preset scalar-search -DBOUNDEDSTACK_DEMO=OFF >/dev/null
cmake --build build-scalar-search --target boundedstack >/dev/null
definitions=$(grep -o 'INTERFACE_COMPILE_DEFINITIONS "[^"]*"' \
  build-scalar-search/boundedstack-targets.cmake || true)
if [[ $definitions != *BOUNDEDSTACK_SCALAR_SEARCH* ]]; then
  echo "the target does not give its callers BOUNDEDSTACK_SCALAR_SEARCH" >&2
  exit 1
fi
prefix=$(scratch)
cmake --install build-scalar-search --prefix "$prefix" >/dev/null
if ! PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --cflags boundedstack |
  grep -qw -- -DBOUNDEDSTACK_SCALAR_SEARCH; then
  echo "the .pc file does not give its callers BOUNDEDSTACK_SCALAR_SEARCH" >&2
  exit 1
fi
echo "built without vectors; callers are told so by the target and the .pc file"
