#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The shared library's symbols and ABI match the committed baseline and keep
# those of earlier releases; and the check tells the two kinds of change
# apart: a field added to the record is a break, a function added is an
# addition. It also compares the symbol lists, not only the types: a
# baseline that lists a symbol fewer is reported too.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

scripts/check-abi

# Runs scripts/check-abi on a copy of the tree changed by `sed` in `file`,
# and requires it to fail with `message`.
expect_report() {
  local what=$1 file=$2 edit=$3 message=$4 changed
  changed=$(scratch)
  git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$changed"
  sed -i "$edit" "$changed/$file"
  if cmp -s "$file" "$changed/$file"; then
    echo "could not make the change for the check: $what" >&2
    exit 1
  fi
  # The added field is left out of createStack's initializer, which -Werror
  # refuses.
  if CXXFLAGS= "$changed/scripts/check-abi" >"$changed/check-abi.log" 2>&1 ||
    ! grep -q "$message" "$changed/check-abi.log"; then
    cat "$changed/check-abi.log"
    echo "scripts/check-abi did not report $what as it should" >&2
    exit 1
  fi
  echo "scripts/check-abi reports $what: $(grep -o "$message" "$changed/check-abi.log" | head -1)"
}

expect_report "a field added to Stack" include/boundedstack/stack.h \
  's|^  int32_t topValue;.*|&\n  int32_t added;|' 'breaks the ABI of'
expect_report "a function added" src/print/print.cpp \
  '$a namespace boundedstack { inline namespace v2 { BOUNDEDSTACK_API void added() {} } }' \
  'adds to the ABI of'
newest=$(find scripts/abi -name '*.symbols' -printf '%f\n' | sort -V | tail -1)
expect_report "a symbol missing from the newest baseline's list" "scripts/abi/$newest" \
  '1d' 'adds to the ABI of'
