#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# Windows, cross-compiled with mingw-w64 and run under wine64: the windows
# (static) and windows-shared (DLL) presets with the whole suite;
# stack-demo.exe writing the demonstration's bytes exactly, with status 0;
# the DLL exporting the API alone; and each build installed and used
# through find_package from outside the tree, by the example and by a
# consumer made from the CMake lines docs/platforms.md gives, and through
# pkg-config by the C face's test program, built as C.
#
# wine runs from a prefix of its own, with a server that stays up for the
# whole step, so that each test program starts faster: started with its
# output closed, so that it and the services it starts hold none of this
# step's pipes open, and set up while the builds compile.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh

export WINEPREFIX
WINEPREFIX=$(scratch)
export WINEDEBUG=-all
export PATH="/usr/lib/wine:$PATH"
wineserver -p </dev/null >/dev/null 2>&1
# As the toolchain file runs the tests: without address-space
# randomisation, which now and then leaves wine64 without the addresses it
# needs.
under_wine() { setarch x86_64 -R wine64 "$@"; }
on_exit 'wineserver -k || true'
under_wine wineboot --init </dev/null >/dev/null 2>&1 &
wine_setup=$!

presets=(windows windows-shared)
for preset in "${presets[@]}"; do
  cmake --preset "$preset" --fresh >/dev/null
  cmake --build --preset "$preset" >/dev/null
done
wait "$wine_setup"

# Fails unless the program $1 writes the demonstration's bytes, nothing on
# standard error, and exits 0.
writes_the_demonstration() {
  local out
  out=$(scratch)
  under_wine "$1" </dev/null >"$out/stdout" 2>"$out/stderr"
  cmp "$out/stdout" tests/demo/demo-output.txt
  cmp "$out/stderr" /dev/null
  echo "$1: the demonstration's bytes, nothing on standard error, status 0"
}

for preset in "${presets[@]}"; do
  suite ctest --preset "$preset"
  writes_the_demonstration "build-$preset/stack-demo.exe"
done
planted=$(scratch)
# The planted program writes the demonstration's bytes in binary mode, as
# stack-demo does, so that only its standard error differs.
cat >"$planted/writes-to-stderr.c" <<EOF
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
int main(void) {
  _setmode(_fileno(stdout), _O_BINARY);
  fputs("$(sed -z 's/\n/\\n/g' tests/demo/demo-output.txt)", stdout);
  fputs("x", stderr);
  return 0;
}
EOF
x86_64-w64-mingw32-gcc "$planted/writes-to-stderr.c" -o "$planted/writes-to-stderr.exe"
expect_failure "a program that writes to standard error" \
  writes_the_demonstration "$planted/writes-to-stderr.exe"

# The DLL exports the API and nothing else (the functions of the newest
# ABI baseline, which the ELF library is held to), and needs no DLL but
# Windows' own and the C runtime.
dll=build-windows-shared/libboundedstack.dll
exported=$(x86_64-w64-mingw32-objdump -p "$dll" |
  sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' | sed -n 's/^\t\[ *[0-9]*\] //p' |
  x86_64-w64-mingw32-c++filt | sed 's/(.*//' | sort -u)
baseline=$(find scripts/abi -name '*.symbols' | sort -V | tail -n 1)
api=$(grep -v '^BOUNDEDSTACK_[0-9]*$' "$baseline" | sed 's/(.*//; s/@.*//' | sort -u)
if [[ $exported != "$api" ]]; then
  printf '%s exports other than the API:\n%s\n' "$dll" "$exported" >&2
  exit 1
fi
needed=$(x86_64-w64-mingw32-objdump -p "$dll" | sed -n 's/^\tDLL Name: //p' | sort | tr '\n' ' ')
if [[ $needed != "KERNEL32.dll msvcrt.dll " ]]; then
  echo "$dll needs $needed" >&2
  exit 1
fi
echo "$dll: exports the API only; needs $needed"

# A consumer made as docs/platforms.md says: its CMake lines for Windows as
# they stand, around the example's program.
consumer=$(scratch)
{
  echo 'cmake_minimum_required(VERSION 3.21)'
  echo 'project(your-app LANGUAGES CXX)'
  echo 'add_executable(your-app main.cpp)'
  awk '/^```cmake$/ { block = ""; inside = 1; next }
    inside && /^```$/ { inside = 0; if (block ~ /TARGET_RUNTIME_DLLS/) printf "%s", block; next }
    inside { block = block $0 "\n" }' docs/platforms.md
} >"$consumer/CMakeLists.txt"
cp examples/stack_example.cpp "$consumer/main.cpp"
if ! grep -q TARGET_RUNTIME_DLLS "$consumer/CMakeLists.txt"; then
  echo "docs/platforms.md shows no CMake lines that copy the DLLs" >&2
  exit 1
fi

# Installed into a prefix, and found there by the example and by the
# consumer of the docs, through the prefix as a root of the toolchain's;
# each build copies the DLL beside its program, as the docs show. They
# write their lines through a text-mode standard output, so each "\n"
# arrives as "\r\n".
for preset in "${presets[@]}"; do
  prefix=$(scratch)
  cmake --install "build-$preset" --prefix "$prefix" >/dev/null
  example=$(scratch)
  cmake -S examples -B "$example" --toolchain "$PWD/cmake/toolchains/x86_64-w64-mingw32.cmake" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" >/dev/null
  cmake --build "$example" >/dev/null
  under_wine "$example/stack-example.exe" </dev/null 2>/dev/null | tr -d '\r' |
    cmp - examples/expected-output.txt
  echo "$preset, installed: the example finds the package and runs as expected"
  built=$(scratch)
  cmake -S "$consumer" -B "$built" --toolchain "$PWD/cmake/toolchains/x86_64-w64-mingw32.cmake" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" >/dev/null
  cmake --build "$built" >/dev/null
  under_wine "$built/your-app.exe" </dev/null 2>/dev/null | tr -d '\r' |
    cmp - examples/expected-output.txt
  echo "$preset, installed: a consumer made as docs/platforms.md says runs as expected"
  # The C face's test program, compiled and linked by the C compiler alone
  # through the installed pkg-config file, beside the DLL where there is
  # one: a static library's flags without BOUNDEDSTACK_STATIC would leave
  # every call to a DLL's import (__imp_), and nothing would link.
  c_program=$(scratch)
  read -ra package_flags <<<"$(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" PKG_CONFIG_LIBDIR= \
    pkg-config --cflags --libs boundedstack)"
  read -ra extra_flags <<<"$CFLAGS"
  x86_64-w64-mingw32-gcc -std=c99 -pedantic -Wall -Wextra "${extra_flags[@]}" \
    tests/c/c_face_test.c "${package_flags[@]}" -o "$c_program/c-face-test.exe"
  find "$prefix" -name '*.dll' -exec cp {} "$c_program/" \;
  under_wine "$c_program/c-face-test.exe" </dev/null 2>/dev/null | tr -d '\r' |
    cmp - tests/c/c_face_test_output.txt
  echo "$preset, installed: a C program built through pkg-config runs as expected"
done
