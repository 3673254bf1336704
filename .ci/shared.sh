#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The shared library: the whole suite against it (unloading after dlclose
# among it), then installed and used from outside the tree; and its version
# script, which must keep everything outside the API local.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

preset shared
.ci/consumers.sh shared

# The version script, as the build generated it, on a shared library of two
# default-visible functions: it exports the one in boundedstack:: alone. A
# script without its `local: *;` exports both.
planted=$(scratch)
cat >"$planted/visible.cpp" <<'CODE'
extern "C" __attribute__((visibility("default"))) int outsideTheApi() { return 0; }
namespace boundedstack {
__attribute__((visibility("default"))) int insideTheApi() { return 1; }
}
CODE
check_version_script() {
  c++ -shared -fPIC "$planted/visible.cpp" -Wl,--version-script="$1" -o "$planted/libvisible.so"
  check_exports_only "$planted/libvisible.so" boundedstack::insideTheApi
}
check_version_script build-shared/boundedstack.map
sed '/^ *local:$/d; /^ *\*;$/d' build-shared/boundedstack.map >"$planted/no-local.map"
if cmp -s build-shared/boundedstack.map "$planted/no-local.map"; then
  echo "could not take local: *; out of the version script" >&2
  exit 1
fi
expect_failure "a version script without local: *;" check_version_script "$planted/no-local.map"
