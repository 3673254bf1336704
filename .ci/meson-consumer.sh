#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# The Meson consumer (tests/packaging/meson-consumer): dependency() from
# the release archive through its wrap, with --wrap-mode=forcefallback, a C
# program and a C++11 one under werror, each writing the demonstration's
# three lines, the library's units without the consumer's werror and
# with no include folder of its sources reaching the consumer; installed,
# it puts its own program in place and nothing of the library. The archive is made as the package_source target makes it.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh
export CXXFLAGS=${CXXFLAGS// -Werror/} CFLAGS=${CFLAGS// -Werror/}

made=$(scratch)
cmake -DTREE="$PWD" -DBUILD="$made" -DPROJECT=boundedstack \
  -DVERSION="$(python3 scripts/read-version.py)" -DGIT="$(command -v git)" \
  -P cmake/release-archive.cmake >/dev/null
archive=$(cat "$made/release-archive.txt")
name=${archive%.tar.gz}

consumer=$(scratch)
cp -r tests/packaging/meson-consumer/. "$consumer"
mkdir -p "$consumer/subprojects/packagecache"
cp "$made/$archive" "$consumer/subprojects/packagecache/"
sed -i -e "s|^directory = .*|directory = $name|" \
  -e "s|^source_url = .*|source_url = https://example.invalid/$archive|" \
  -e "s|^source_filename = .*|source_filename = $archive|" \
  -e "s|^source_hash = .*|source_hash = $(cut -d ' ' -f 1 "$made/$archive.sha256")|" \
  "$consumer/subprojects/boundedstack.wrap"

build=$consumer/build
meson setup "$build" "$consumer" --wrap-mode=forcefallback --prefix=/usr >/dev/null
ninja -C "$build" >/dev/null
# werror is the consumer's: its own units are built with -Werror, the
# library's without; the library's private folder reaches its own only.
python3 - "$build/compile_commands.json" <<'PYTHON'
import json, sys
for unit in json.load(open(sys.argv[1], encoding="utf-8")):
    ours = "/subprojects/" not in unit["file"]
    words = unit["command"].split()
    if ("-Werror" in words) != ours:
        sys.exit(f"{unit['file']}: -Werror where it should not be, or missing")
    if ours and any(word.startswith("-I") and word.endswith("/src") for word in words):
        sys.exit(f"{unit['file']}: the library's src/ is on its include path")
print("-Werror on the consumer's units only; the library's src/ on its own only")
PYTHON
for program in c-consumer cxx-consumer; do
  check_output "$build/$program" tests/demo/demo-output.txt
done
staged=$(scratch)
meson install -C "$build" --destdir "$staged" >/dev/null
# Fails unless the folder $1 holds the consumer's program alone.
only_the_program() {
  local installed
  installed=$(cd "$1" && find . -type f -o -type l | sort)
  if [[ $installed != "./usr/bin/c-consumer" ]]; then
    printf 'the consumer installs more than its program:\n%s\n' "$installed" >&2
    return 1
  fi
  echo "installed: its program, and nothing of the library"
}
only_the_program "$staged"
mkdir -p "$staged/usr/include/boundedstack"
touch "$staged/usr/include/boundedstack/stack.h"
expect_failure "a header of the library installed with the consumer" only_the_program "$staged"
