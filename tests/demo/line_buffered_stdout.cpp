// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// Linked into a build of the demonstration so that standard output is line
// buffered wherever it goes, as it is on a terminal: each line is written,
// and can fail, as it is printed, long before the output is closed.

#include <cstdio>

namespace {

// Runs before main, so before anything is written.
[[maybe_unused]] const int lineBuffered =
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);

}  // namespace
