#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# scripts/check-docs on the tree, with the library of build/; then on copies
# of the tree with a fault planted in the docs, on which it must fail: an
# example's output that differs from what the example writes, a preset
# that CONTRIBUTING.md leaves out, an exported function docs/abi.md leaves
# out, a constant quoted with another value than the code's, a table cut
# in two by a blank line, and a CHANGELOG whose newest release is another
# version than the headers'.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh
needs build "$readme_step"

scripts/check-docs build

# The first line of the first output shown in docs/api.md, changed.
copy=$(planted_copy docs/api.md '/^```text$/{n;s/$/ and more/;:a;n;ba}')
expect_failure "an example whose output differs" "$copy/scripts/check-docs" "$PWD/build"
copy=$(planted_copy CONTRIBUTING.md 's/`cortex-m3`/the bare-metal preset/g')
expect_failure "a preset CONTRIBUTING.md does not name" "$copy/scripts/check-docs" "$PWD/build"
copy=$(planted_copy docs/abi.md 's/`reportEmpty`/the empty report/g')
expect_failure "an exported function docs/abi.md does not name" \
  "$copy/scripts/check-docs" "$PWD/build"
copy=$(planted_copy docs/abi.md 's/`kInlineVectorSlots` (64)/`kInlineVectorSlots` (32)/')
expect_failure "a constant quoted with another value" "$copy/scripts/check-docs" "$PWD/build"
# The README's function table cut in two, as a blank line once cut it.
copy=$(planted_copy README.md '0,/^| `tryPush/s/^| `tryPush/\n&/')
expect_failure "a table cut in two by a blank line" "$copy/scripts/check-docs" "$PWD/build"
copy=$(planted_copy CHANGELOG.md '0,/^## \[[0-9.]*\]/s/^## \[[0-9.]*\]/## [9.9.9]/')
expect_failure "a CHANGELOG whose newest release is not the headers' version" \
  "$copy/scripts/check-docs" "$PWD/build"
