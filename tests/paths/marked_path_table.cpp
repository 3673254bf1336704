// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// A table of paths for a build of the library's sources in place of
// src/paths/path_table.cpp: the scalar path, and a path "marked" whose
// scan says every value is held and whose format writes "X", each counting
// its calls (marked_path.h).

#include <cstddef>

#include "paths/marked_path.h"
#include "paths/paths.h"
#include "print/formats.h"
#include "search/scans.h"

int markedScans = 0;
int markedFormats = 0;

namespace boundedstack {
inline namespace v2 {
namespace stack_internal {
namespace {

bool always() { return true; }

int32_t scanSaysHeld(const int32_t* /*slots*/, int32_t /*count*/,
                     int32_t /*value*/, int32_t ifHeld) {
  ++markedScans;
  return ifHeld;
}

char* formatSaysX(const int32_t** next, const int32_t* last, char* out,
                  std::ptrdiff_t /*room*/) {
  ++markedFormats;
  *next = last;
  *out = 'X';
  return out + 1;
}

}  // namespace

const Path kPaths[] = {
    {"scalar", "one by one", "", scanOneByOne, formatOneByOne, always},
    {"marked", "says held, writes X", "", scanSaysHeld, formatSaysX, always},
};
const int kPathCount = sizeof kPaths / sizeof kPaths[0];

}  // namespace stack_internal
}  // namespace v2
}  // namespace boundedstack
