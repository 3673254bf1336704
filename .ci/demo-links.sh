#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# stack-demo needs only the C library, built with GCC and with clang.
set -euo pipefail
cd "$(dirname "$0")/.."

for demo in build/stack-demo build-clang/stack-demo; do
  needed=$(readelf -d "$demo" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
  if [[ "$needed" != libc.so.6 ]]; then
    printf '%s needs more than the C library:\n%s\n' "$demo" "$needed" >&2
    exit 1
  fi
  echo "$demo: libc.so.6 only"
done
