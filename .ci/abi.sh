#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The shared library's symbols and ABI match the committed baseline, and
# the check fails once a field is added to the record.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

scripts/check-abi

changed=$(scratch)
git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$changed"
sed -i 's|^  std::int32_t topValue;.*|&\n  std::int32_t added;|' "$changed/include/boundedstack/stack.h"
if ! grep -q 'std::int32_t added;' "$changed/include/boundedstack/stack.h"; then
  echo "could not add a field to Stack for the check" >&2
  exit 1
fi
# The field is left out of createStack's initializer, which -Werror refuses.
if CXXFLAGS= "$changed/scripts/check-abi" >"$changed/check-abi.log" 2>&1 ||
  ! grep -q '^check-abi: the ABI differs from the baseline' "$changed/check-abi.log"; then
  cat "$changed/check-abi.log"
  echo "scripts/check-abi did not report the field added to Stack" >&2
  exit 1
fi
echo "scripts/check-abi fails with a field added to Stack, as it should"
