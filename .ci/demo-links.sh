#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# stack-demo needs only the C library, built with GCC (the README's build)
# and with clang (built here, the demo alone).
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh
needs build "$readme_step"

clang_build=$(scratch)
cmake -S . -B "$clang_build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
  -DBOUNDEDSTACK_TESTS=OFF -DBOUNDEDSTACK_BENCH=OFF >/dev/null
cmake --build "$clang_build" --target boundedstack-demo >/dev/null

for demo in build/stack-demo "$clang_build/stack-demo"; do
  needed=$(readelf -d "$demo" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
  if [[ "$needed" != libc.so.6 ]]; then
    printf '%s needs more than the C library:\n%s\n' "$demo" "$needed" >&2
    exit 1
  fi
  echo "$demo: libc.so.6 only"
done
