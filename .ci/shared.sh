#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The shared library: the whole suite against it (unloading after dlclose
# among it), then installed and used from outside the tree.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

preset shared
.ci/consumers.sh shared
