#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The library built with BOUNDEDSTACK_VECTOR_SEARCH=OFF (the scalar-search
# preset): its search compares one by one (.ci/search-code.sh reads its
# machine code), and it tells its callers so in the settings.h it installs,
# not in flags: a unit that includes the installed headers, with no flag of
# the library's, compiles the inline part without vectors, and one of the
# default build's with them. The one-by-one path itself runs in every
# build's path tests, and the inline part without vectors in the 32-bit
# build's suite.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh
needs build "$readme_step"

cmake --fresh --preset scalar-search -DBOUNDEDSTACK_DEMO=OFF >/dev/null
cmake --build build-scalar-search --target boundedstack >/dev/null
prefix=$(scratch)
cmake --install build-scalar-search --prefix "$prefix" >/dev/null
if grep -q SCALAR_SEARCH build-scalar-search/boundedstack-targets.cmake \
  "$prefix"/lib/pkgconfig/*.pc; then
  echo "the setting is passed as a flag, which a unit built on its own misses" >&2
  exit 1
fi

# Fails unless a unit built against the headers of prefix $1 (of the build
# $3), with no flag but the include path, compiles search's inline part $2
# (with or without) vectors.
sees_the_form() {
  local unit form
  unit=$(scratch)/form.cpp
  form=$([[ $2 == with ]] && echo inline_vectors16 || echo inline_scalar)
  printf '%s\n' '#include "boundedstack/stack.h"' \
    "static_assert(sizeof(&boundedstack::$form::search) != 0, \"\");" >"$unit"
  g++ -std=c++11 -fsyntax-only -I"$1/include" "$unit"
  echo "$3, installed: a unit with no flag of the library's compiles the inline part $2 vectors"
}
sees_the_form "$prefix" without scalar-search
default_prefix=$(scratch)
cmake --install build --prefix "$default_prefix" >/dev/null
sees_the_form "$default_prefix" with default
expect_failure "the scalar build's headers taken for the default's" \
  sees_the_form "$prefix" with scalar-search
