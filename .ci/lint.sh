#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# clang-format, clang-tidy and cppcheck on the sources, reuse on the
# licence of every file, and the length of commit subjects.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/common.sh
needs build-fuzz 'the step "libFuzzer: the corpus, then 30 seconds of fuzzing on every core"'

mapfile -t sources < <(git ls-files '*.h' '*.cpp' '*.c')
format_check() { clang-format --dry-run --Werror "$@"; }
format_check "${sources[@]}"
echo "clang-format: clean"
# The same check on a misformatted line, under this tree's style.
planted=$(scratch)
cp .clang-format "$planted/"
printf 'int main() {   return 0; }\n' >"$planted/misformatted.cpp"
expect_failure "a misformatted line" format_check "$planted/misformatted.cpp"

# Findings go to standard output; standard error only counts warnings in
# system headers, so it is shown when something failed. clang-tidy reads a
# build of its own: a shared one, so that the unload test is in it, without
# the suites' precompiled header, which is GCC's.
tidy_build=$(scratch)
cmake -S . -B "$tidy_build" -DBUILD_SHARED_LIBS=ON -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
tidy_log=$(scratch)/clang-tidy.log
# The Windows form of the tests' process runner is read as mingw-w64 would
# compile it.
mingw_includes=(-isystem /usr/lib/gcc/x86_64-w64-mingw32/12-posix/include/c++
  -isystem /usr/lib/gcc/x86_64-w64-mingw32/12-posix/include/c++/x86_64-w64-mingw32
  -isystem /usr/src/googletest/googletest/include)
if ! printf '%s\n' src/*/*.cpp demo/*.cpp tests/{stack,search,print,processor,paths,demo,support,c,concurrent}/*.cpp bench/*.cpp | grep -v '_windows\.cpp$' |
  xargs -P "$CMAKE_BUILD_PARALLEL_LEVEL" -n 1 clang-tidy -p "$tidy_build" --quiet 2>"$tidy_log" ||
  ! clang-tidy -p build-fuzz --quiet fuzz/stack_fuzz.cpp 2>>"$tidy_log" ||
  ! clang-tidy --quiet examples/stack_example.cpp -- -std=c++20 -Iinclude 2>>"$tidy_log" ||
  ! clang-tidy --quiet tests/demo/*_windows.cpp -- --target=x86_64-w64-mingw32 -std=c++17 \
    -Iinclude "${mingw_includes[@]}" 2>>"$tidy_log"; then
  cat "$tidy_log"
  exit 1
fi
echo "clang-tidy: clean"

cppcheck --std=c++17 --language=c++ --enable=warning,style,performance,portability \
  --inline-suppr --error-exitcode=1 --quiet -I include -I src src/
echo "cppcheck: clean"

reuse lint

# Commit subjects of at most 72 characters, from the first commit that kept
# to it on; a clone without that history has nothing to check.
first_kept=99b3508
long_subjects() { awk 'length > 72 { print; found = 1 } END { exit found }'; }
if git cat-file -e "$first_kept^{commit}" 2>/dev/null; then
  git log --format=%s "$first_kept^..HEAD" | long_subjects
  echo "commit subjects: none over 72 characters since $first_kept"
fi
expect_failure "a subject of 73 characters" long_subjects <<<"$(printf 'x%.0s' {1..73})"
