#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The footprint table of docs/platforms.md, between its marks, is what the
# Cortex-M builds measure (arm-none-eabi-size of their programs, each
# against the trivial one of its build): with --write this writes it;
# otherwise it fails where the docs differ, and it must fail on a table
# with one figure changed. Then the commands docs/platforms.md gives for a
# program of one's own, with tests/bare-metal/no_heap.c as that program and
# the cortex-m3 build installed: they build it, and it exits 0 on the
# board.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

# preset, and the board its tests run on
cores=("cortex-m0|BBC micro:bit" "cortex-m3|MPS2 AN385" "cortex-m4f|MPS2 AN386"
  "cortex-m33|MPS2 AN505")

# Code, and data with bss, of the program $2 of the build $1, more than the
# build's trivial program: "code, data".
more_than_trivial() {
  local program=$1/tests/bare-metal/boundedstack-bare-metal-$2
  local trivial=$1/tests/bare-metal/boundedstack-bare-metal-trivial
  arm-none-eabi-size "$program" "$trivial" | awk 'NR > 1 { text[NR] = $1; data[NR] = $2 + $3 }
    END { printf "%d, %d", text[2] - text[3], data[2] - data[3] }'
}

table() {
  local line preset board
  echo '| Core (preset) | Board | No heap: try-operations, search, contains | push, pop, peek with the hook | The same, hand-written |'
  echo '|---|---|---|---|---|'
  for line in "${cores[@]}"; do
    preset=${line%%|*}
    board=${line#*|}
    needs_preset "$preset"
    printf '| `%s` | %s | %s | %s | %s |\n' "$preset" "$board" \
      "$(more_than_trivial "build-$preset" no_heap)" \
      "$(more_than_trivial "build-$preset" refusals)" \
      "$(more_than_trivial "build-$preset" array)"
  done
}

# The table of the docs file $1, between its marks.
documented() {
  awk '/^<!-- footprints: end -->$/ { on = 0 } on { print }
    /^<!-- footprints: begin -->$/ { on = 1 }' "$1"
}

measured=$(table)
if [[ ${1:-} == --write ]]; then
  awk -v table="$measured" '/^<!-- footprints: end -->$/ { print table; on = 0 } !on { print }
    /^<!-- footprints: begin -->$/ { on = 1 }' docs/platforms.md >"$CI_SCRATCH/platforms.md"
  cp "$CI_SCRATCH/platforms.md" docs/platforms.md
  echo "docs/platforms.md: the footprint table written"
  exit 0
fi

# Fails unless the docs file $1 shows the table measured.
check_table() {
  if [[ $(documented "$1") != "$measured" ]]; then
    diff <(documented "$1") <(printf '%s\n' "$measured") >&2 || true
    echo "$1: the footprint table is not what the builds measure (.ci/footprints.sh --write)" >&2
    return 1
  fi
}
check_table docs/platforms.md
echo "docs/platforms.md: the footprint table is what the builds measure"
planted=$(scratch)/platforms.md
sed '/^<!-- footprints: begin -->$/,/^<!-- footprints: end -->$/ s/| `cortex-m3` | MPS2 AN385 | [0-9]*/&1/' \
  docs/platforms.md >"$planted"
if cmp -s docs/platforms.md "$planted"; then
  echo "cannot change a figure of the table" >&2
  exit 1
fi
expect_failure "a figure of the footprint table changed" check_table "$planted"

# The sh block after "### Your own program", as the docs give it.
commands=$(awk '/^### Your own program/ { on = 1 } on && /^```sh$/ { block = 1; next }
  block && /^```$/ { exit } block { print }' docs/platforms.md)
prefix=$(scratch)
cmake --install build-cortex-m3 --prefix "$prefix" >/dev/null
program=$(scratch)
commands=${commands//your_program.c/tests/bare-metal/no_heap.c}
commands=${commands//your-program.elf/$program/your-program.elf}
bash -euc "${commands//\$HOME\/cortex-m3/$prefix}"
echo "docs/platforms.md: the commands for a program of one's own build it, and it runs"
