#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The suites of the default build, static (build/, from the README's test
# command) and shared (build-shared/), and stack-demo, under qemu-x86_64 as
# processors the library's choice of path must tell apart: one without
# AVX2 or XSAVE (Nehalem), one with BMI1 and BMI2 but without AVX2, and one
# with AVX2. Each path of search and printStack runs where it is chosen,
# and an instruction the processor lacks stops the program (status 132).
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

needs build "$readme_step"
needs build-shared "$shared_step"

# Each model, and the paths search and printStack must take on it.
models=(
  "Nehalem|sse2"
  "Haswell-noTSX,-avx2|sse2"
  "Haswell-noTSX|avx2"
)

# Runs the test program $2 under the model $1; its output goes to $3.
run_under() {
  QEMU_CPU=$1 qemu-x86_64 "$2" >"$3" 2>&1
}
export -f run_under

for build in build build-shared; do
  mapfile -t programs < <(find "$build/tests" -maxdepth 1 -type f -perm -u+x \
    -name 'boundedstack-*test*' | sort)
  for entry in "${models[@]}"; do
    IFS='|' read -r model path <<<"$entry"
    logs=$(scratch)
    status=0
    printf '%s\n' "${programs[@]}" |
      xargs -P "$(nproc)" -I{} bash -c 'run_under "$0" {} "$1/$(basename {}).log"' \
        "$model" "$logs" || status=$?
    if ((status != 0)); then
      grep -L '^\[  PASSED  \]' "$logs"/*.log | xargs cat
      echo "$build under $model: a test program failed" >&2
      exit 1
    fi
    chosen=$(grep -h "the library runs:" "$logs/boundedstack-path-tests.log")
    if [[ $chosen != *"the library runs: $path" ]]; then
      printf '%s under %s chose another path than %s:\n%s\n' \
        "$build" "$model" "$path" "$chosen" >&2
      exit 1
    fi
    QEMU_CPU=$model qemu-x86_64 "$build/stack-demo" 2>/dev/null | cmp - tests/demo/demo-output.txt
    echo "$build under $model: $(cat "$logs"/*.log | grep -c '^\[       OK \]') tests" \
      "in ${#programs[@]} programs passed; search and printStack take $path;" \
      "stack-demo as expected"
  done
done
