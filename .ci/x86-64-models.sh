#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The suites of the default build, static (build/, from the README's test
# command) and shared (build-shared/), and stack-demo, under qemu-x86_64 as
# processors the library's choice of path must tell apart: one without
# AVX2 or XSAVE (Nehalem), one with BMI1 and BMI2 but without AVX2, one
# whose CPUID reports AVX2 while the system saves no AVX state (no
# OSXSAVE), where AVX2 must not be used, and one with AVX2. Each path of
# search and printStack runs where it is chosen, and an instruction the
# processor lacks stops the program (status 132). A probe says what each
# model has, and the step fails unless at least one lacks usable AVX2.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

needs build "$readme_step"
needs build-shared "$shared_step"

# The paths as the path tests name them, and the path the library took, as
# the line "... the library runs: <path>" in their log $1 says: the one
# place that knows how the tests name and report them.
path_16_byte="sse2"
path_avx2="avx2"
path_taken() { sed -n 's/^.*the library runs: //p' "$1"; }

# Each model, what the probe must find of AVX2 there (usable; in CPUID,
# but with its state unsaved; none), and the path search and printStack
# must take on it.
models=(
  "Nehalem|none|$path_16_byte"
  "Haswell-noTSX,-avx2|none|$path_16_byte"
  "Haswell-noTSX,-xsave|unsaved|$path_16_byte"
  "Haswell-noTSX|usable|$path_avx2"
)

# What a model has of AVX2, as CPUID and XGETBV tell, apart from the
# library's own reading.
probe=$(scratch)/avx2-probe
gcc -x c -O2 -o "$probe" - <<'CODE'
#include <cpuid.h>
#include <stdio.h>
int main(void) {
  unsigned eax, ebx, ecx, edx, low = 0, high = 0;
  __cpuid_count(7, 0, eax, ebx, ecx, edx);
  if (!(ebx & (1U << 5))) { /* CPUID 7, EBX: AVX2 */
    puts("none");
    return 0;
  }
  __cpuid_count(1, 0, eax, ebx, ecx, edx);
  if (ecx & (1U << 27)) { /* CPUID 1, ECX: OSXSAVE */
    __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
  }
  puts((low & 6) == 6 ? "usable" : "unsaved"); /* XCR0: XMM and YMM saved */
  return 0;
}
CODE

# Fails unless each model given has what its entry says, and one of them
# at least has no usable AVX2.
check_models() {
  local entry model has path found without=0
  for entry in "$@"; do
    IFS='|' read -r model has path <<<"$entry"
    found=$(QEMU_CPU=$model qemu-x86_64 "$probe" 2>/dev/null)
    if [[ $found != "$has" ]]; then
      echo "$model: the probe finds AVX2 $found, not $has" >&2
      return 1
    fi
    echo "$model: AVX2 $found"
    if [[ $has != usable ]]; then
      without=$((without + 1))
    fi
  done
  if ((without == 0)); then
    echo "every model has usable AVX2: none shows that the library can do without" >&2
    return 1
  fi
}
check_models "${models[@]}"
expect_failure "only a model with AVX2" check_models "Haswell-noTSX|usable|$path_avx2"

# Runs the test program $2 under the model $1; its output goes to $3.
run_under() {
  QEMU_CPU=$1 qemu-x86_64 "$2" >"$3" 2>&1
}
export -f run_under

for build in build build-shared; do
  mapfile -t programs < <(find "$build/tests" -maxdepth 1 -type f -perm -u+x \
    -name 'boundedstack-*test*' | sort)
  for entry in "${models[@]}"; do
    IFS='|' read -r model _ path <<<"$entry"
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
    chosen=$(path_taken "$logs/boundedstack-path-tests.log")
    if [[ $chosen != "$path" ]]; then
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
