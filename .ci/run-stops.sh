#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# .ci/run itself: it fails, and runs no later step, when a step fails. It
# runs here in a copy of the tree whose steps only note that they ran,
# except the first, which fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

copy=$(scratch)
mkdir -p "$copy/.ci" "$copy/scripts"
cp .ci/run "$copy/.ci/run"
ran=$copy/ran
# The steps are whatever .ci/run starts: its scripts, and presets through
# common.sh.
mapfile -t scripts < <(grep -o '^step "[^"]*" [^ ]*' .ci/run | sed 's/^step "[^"]*" //' |
  grep -v '^preset$' | sort -u)
for script in "${scripts[@]}"; do
  printf '#!/usr/bin/env bash\necho %q >>%q\n' "$script" "$ran" >"$copy/$script"
  chmod +x "$copy/$script"
done
printf 'preset() { echo "preset $1" >>%q; }\n' "$ran" >"$copy/.ci/common.sh"
first=$(grep -o '^step "[^"]*" [^ ]*' .ci/run | head -1 | sed 's/^step "[^"]*" //')
printf '#!/usr/bin/env bash\nexit 3\n' >"$copy/$first"

status=0
CI=true bash "$copy/.ci/run" >"$copy/run.log" 2>&1 || status=$?
if ((status == 0)) || [[ -s $ran ]]; then
  cat "$copy/run.log"
  echo ".ci/run exited $status after its first step failed, and ran:" >&2
  cat "$ran" >&2 2>/dev/null || true
  exit 1
fi
echo ".ci/run stops at a failing step, with status $status, and runs no later one"
