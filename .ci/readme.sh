#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The README's two quick-start commands, as it gives them, in build/ from
# nothing: the run command builds stack-demo alone and shows the three
# lines; the test command builds the rest and passes.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh
unset CMAKE_GENERATOR  # as a user runs it

rm -rf build
run=$(readme_command run)
test=$(readme_command test)
echo "$run"
start=$SECONDS
output=$(eval "$run" | tail -n 3)
if [[ "$output" != $'8\n7\n7 9 ' ]]; then
  printf 'the run command did not show the three lines:\n%s\n' "$output" >&2
  exit 1
fi
built=$(find build -type f -perm -u+x ! -path '*/CMakeFiles/*' -printf '%P\n' | sort)
if [[ "$built" != stack-demo ]]; then
  printf 'the run command built more than stack-demo:\n%s\n' "$built" >&2
  exit 1
fi
echo "the run command built stack-demo alone, in $((SECONDS - start)) s"
echo "$test"
suite eval "$test"
