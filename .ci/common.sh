# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# What every CI step shares; sourced by .ci/run, and by a step script run
# alone. Scratch folders go under one folder that is removed on exit.

if [[ -z ${CI_SCRATCH:-} ]]; then
  CI_SCRATCH=$(mktemp -d)
  trap 'rm -rf "$CI_SCRATCH"' EXIT
  export CI_SCRATCH
fi

# CI's builds treat warnings as errors; users' builds don't.
if [[ " ${CXXFLAGS:-} " != *" -Werror "* ]]; then
  export CXXFLAGS="${CXXFLAGS:-} -Werror"
fi
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

# A new folder under the scratch folder.
scratch() { mktemp -d -p "$CI_SCRATCH"; }

# Configures a preset afresh, builds it and runs its tests.
preset() { cmake --workflow --fresh --preset "$1"; }

# Runs a program and compares its output with a file, byte for byte.
check_output() {
  "$1" | cmp - "$2"
  echo "$(basename "$(dirname "$1")")/$(basename "$1"): output as expected"
}
