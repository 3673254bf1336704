#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# Each public header compiles on its own with both compilers at C++11, 17
# and 20 under strict warnings; a caller that drops createStack's result is
# warned from C++17 on; and stack.h costs a caller less than a tenth of the
# lines that it did with <algorithm> (17,615 at C++17, 28,018 at C++20).
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

flags=(-Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
  -Wold-style-cast -Wundef -Werror -Iinclude)
for compiler in g++ clang++; do
  for standard in 11 17 20; do
    for header in include/boundedstack/*.h; do
      echo "#include \"${header#include/}\"" |
        "$compiler" -std=c++$standard "${flags[@]}" -fsyntax-only -x c++ -
    done
    discards='#include "boundedstack/stack.h"
void f() { boundedstack::createStack(1); }'
    if ((standard >= 17)) && "$compiler" -std=c++$standard "${flags[@]}" \
      -fsyntax-only -x c++ - <<<"$discards" 2>/dev/null; then
      echo "$compiler -std=c++$standard: a dropped createStack result passed" >&2
      exit 1
    fi
  done
  echo "$compiler: every header alone at C++11, 17 and 20"
done

for standard in 17:17615 20:28018; do
  lines=$(echo '#include "boundedstack/stack.h"' |
    g++ -std=c++${standard%:*} -Iinclude -E -x c++ - | wc -l)
  echo "stack.h at C++${standard%:*}: $lines preprocessed lines (was ${standard#*:})"
  if ((lines * 10 >= ${standard#*:})); then
    echo "stack.h costs a caller a tenth of what it did, or more" >&2
    exit 1
  fi
done
