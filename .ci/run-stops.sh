#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# .ci/run itself, or the run given as $1: it fails, ends with its closing
# line and starts no step it should not, when its first step fails, with
# and without `set -e`, when a step of the second lane fails and when its
# last step fails. Each case runs in a copy of the tree whose steps only
# note that they ran, but the one planted to fail.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

run=${1:-.ci/run}
# The steps in order, as the copies note them: a script, or "preset X".
steps_of() {
  grep -o '^step "[^"]*" [^ ]*\( [^ ]*\)\?' "$1" | sed 's/^step "[^"]*" //' |
    awk '$1 == "preset" { print; next } $1 != "join_lane" { print $1 }'
}
mapfile -t all < <(steps_of "$run")
mapfile -t lane < <(steps_of <(sed -n '/^($/,/^) /p' "$run"))
mapfile -t after_join < <(steps_of <(sed -n '/^step .* join_lane /,$p' "$run"))
if ((${#all[@]} < 3 || ${#lane[@]} < 2 || ${#after_join[@]} < 1)); then
  echo "$run: cannot find its steps, its second lane and the steps after the join" >&2
  exit 1
fi

# Runs a copy of the tree with the run read from standard input, in which
# step $1 fails, and fails unless the run fails, ends with its closing line
# and starts none of the steps named after $1.
check() {
  local failing=$1 copy status=0 step
  copy=$(scratch)
  mkdir -p "$copy/.ci" "$copy/scripts"
  cat >"$copy/.ci/run"
  { cat .ci/common.sh
    printf 'preset() { echo "preset $1" >>%q; [[ "preset $1" != %q ]]; }\n' "$copy/ran" "$failing"
  } >"$copy/.ci/common.sh"
  for step in "${all[@]}"; do
    [[ $step == preset* ]] && continue
    printf '#!/usr/bin/env bash\necho %q >>%q\n' "$step" "$copy/ran" >"$copy/$step"
    [[ $step == "$failing" ]] && echo 'exit 3' >>"$copy/$step"
    chmod +x "$copy/$step"
  done
  CI=true env -u CI_SCRATCH -u CI_SUITES bash "$copy/.ci/run" >"$copy/run.log" 2>&1 </dev/null || status=$?
  touch "$copy/ran"
  for step in "${@:2}"; do
    if grep -qxF "$step" "$copy/ran"; then
      cat "$copy/run.log"
      echo "$run ran $step after $failing failed" >&2
      return 1
    fi
  done
  if ((status == 0)) || [[ $(tail -n 1 "$copy/run.log") != "ci: "* ]]; then
    cat "$copy/run.log"
    echo "$run exited $status, and did not end with its closing line, when $failing failed" >&2
    return 1
  fi
  echo "$run: when $failing fails, the run fails (status $status) and starts no step after it"
}

check "${all[0]}" "${all[@]:1}" <"$run"
if ! grep -qx 'set -euo pipefail' "$run"; then
  echo "$run: no 'set -euo pipefail' line to take out" >&2
  exit 1
fi
sed 's/^set -euo pipefail$/set -uo pipefail/' "$run" | check "${all[0]}" "${all[@]:1}"
echo "  (the same with set -e taken out of the run)"
check "${lane[0]}" "${lane[@]:1}" "${after_join[@]}" <"$run"
check "${all[-1]}" <"$run"

# This check, on runs weakened as it must notice: one that goes on past a
# failing step and fails at its end, and one that ignores the second
# lane's status at the join.
if (($# == 0)); then
  weakened=$(scratch)
  sed 's/^    exit "\$status"$/    run_failed=$status/' .ci/run >"$weakened/goes-on"
  echo 'exit "${run_failed:-0}"' >>"$weakened/goes-on"
  sed '/^join_lane() {$/,/^}$/ s/^  return "\$status"$/  return 0/' .ci/run >"$weakened/lane-ignored"
  for planted in goes-on lane-ignored; do
    if cmp -s .ci/run "$weakened/$planted"; then
      echo "cannot plant $planted in .ci/run" >&2
      exit 1
    fi
  done
  expect_failure "a run that goes on past a failing step and fails at its end" \
    .ci/run-stops.sh "$weakened/goes-on"
  expect_failure "a run that ignores the second lane's status" \
    .ci/run-stops.sh "$weakened/lane-ignored"
fi
