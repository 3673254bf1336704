# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# What every CI step shares; sourced by .ci/run, and by a step script run
# alone. Scratch folders go under one folder that is removed on exit.

# Commands run on exit, the last added first, so that what was set up
# later is taken down before what it stands on (the scratch folder goes
# last); on_exit adds one.
exit_commands=()
on_exit() { exit_commands+=("$1"); }
run_exit_commands() {
  local i
  for ((i = ${#exit_commands[@]} - 1; i >= 0; i--)); do
    eval "${exit_commands[i]}"
  done
}
trap run_exit_commands EXIT

if [[ -z ${CI_SCRATCH:-} ]]; then
  CI_SCRATCH=$(mktemp -d)
  on_exit 'rm -rf "$CI_SCRATCH"'
  export CI_SCRATCH
fi

# CI's builds treat warnings as errors; users' builds don't.
if [[ " ${CXXFLAGS:-} " != *" -Werror "* ]]; then
  export CXXFLAGS="${CXXFLAGS:-} -Werror"
fi
if [[ " ${CFLAGS:-} " != *" -Werror "* ]]; then
  export CFLAGS="${CFLAGS:-} -Werror"
fi
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
# CI's builds use Ninja, which costs less of the machine per file than
# Make does; the README's commands run with CMake's default generator, as
# users run them.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"

# A new folder under the scratch folder.
scratch() { mktemp -d -p "$CI_SCRATCH"; }

# The output of every test suite the run runs, a file each, from which the
# run's closing line counts what ran.
if [[ -z ${CI_SUITES:-} ]]; then
  CI_SUITES=$(scratch)
  export CI_SUITES
fi

# Runs a command that runs a test suite (ctest, or a workflow ending in
# it), shows all it writes and keeps it for the count; fails as the
# command fails.
suite() {
  "$@" 2>&1 | tee "$(mktemp -p "$CI_SUITES")"
}

# What ctest said of the suites kept by suite(): "N passed, M failed".
suite_counts() {
  cat "$CI_SUITES"/* 2>/dev/null | awk '
    /^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+/ {
      failed += $4; passed += $NF - $4 }
    END { printf "%d passed, %d failed", passed, failed }'
}

# Fails at once unless the build folder $1 is there, saying that what
# makes it, $2, must run first.
needs() {
  if [[ ! -f $1/CMakeCache.txt ]]; then
    echo "$(basename "$0") needs $1/, which $2 makes: run that first" >&2
    exit 1
  fi
}
readme_step='the step "README quick start: the run command, then the test command"'
shared_step='the step "Shared library: the suite, installed, used from outside the tree"'
# The folder of the preset $1's build, made by its step, for steps that
# read it.
needs_preset() { needs "build-$1" "the preset $1's step"; }

# Configures a preset afresh, builds it and runs its tests; a failing test
# shows its output.
preset() { suite cmake --workflow --fresh --preset "$1"; }

# Runs a program and compares its standard output with a file, byte for
# byte.
check_output() {
  "$1" 2>/dev/null | cmp - "$2"
  echo "$(basename "$(dirname "$1")")/$(basename "$1"): output as expected"
}

# Fails unless the shared library $1 exports, of its own code, exactly the
# functions named after it (C++ names, demangled, without parameters); the
# names of its symbol versions are not counted.
check_exports_only() {
  local exported
  exported=$(nm -D --defined-only -C "$1" | awk '$2 != "A" { sub(/[(@].*/, "", $3); print $3 }' | sort)
  if [[ "$exported" != "$(printf '%s\n' "${@:2}" | sort)" ]]; then
    printf '%s exports more, or other, than %s:\n%s\n' "$1" "${*:2}" "$exported" >&2
    return 1
  fi
  echo "$(basename "$1") exports ${*:2} only"
}

# A copy of the tracked files, with the file $1 changed by the sed script
# $2, for a planted fault: prints its folder, and fails where the script
# changed nothing.
planted_copy() {
  local copy
  copy=$(scratch)
  git ls-files -z | xargs -0 cp --parents -t "$copy"
  sed -i "$2" "$copy/$1"
  if cmp -s "$1" "$copy/$1"; then
    echo "cannot plant the fault in $1" >&2
    return 1
  fi
  echo "$copy"
}

# Runs a check, `$2...`, on a planted fault, `$1`, and fails unless the
# check fails: a gate that cannot fail is no gate. The check runs in a
# subshell of its own with errexit on (inside an `if` it would be off).
expect_failure() {
  local what=$1 log status
  log=$(scratch)/check.log
  set +e
  (
    set -e
    "${@:2}"
  ) >"$log" 2>&1
  status=$?
  set -e
  if ((status == 0)); then
    cat "$log"
    echo "the check passed with $what planted" >&2
    return 1
  fi
  echo "planted $what: the check fails, as it should"
}

# The README's quick-start command `run` or `test`, as README.md in the
# current folder gives it: the two lines of the first sh block after
# "## Quick start".
readme_command() {
  local line=1
  [[ $1 == test ]] && line=2
  awk '/^## Quick start/ { start = 1 } start && /^```sh$/ { block = 1; next }
    block && /^```$/ { exit } block { print }' README.md | sed -n "${line}p"
}
