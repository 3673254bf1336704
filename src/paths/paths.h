// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The library's paths: its ways of doing the two jobs that vector registers
// speed up, search's scans and printStack's formatting. Each path is an
// entry of one table, kPaths (path_table.cpp): an ID, a description, the
// processor features it needs, its two parts, and whether this processor
// can run it. The first entry, `scalar`, runs everywhere; each later one
// needs more of the processor. The library runs one path per process, for
// search and printStack alike, chosen on the first call that needs one
// (choice.cpp). Not part of the library's interface.

#ifndef BOUNDEDSTACK_SRC_PATHS_PATHS_H_
#define BOUNDEDSTACK_SRC_PATHS_PATHS_H_

#include <stddef.h>
#include <stdint.h>
#if !defined(__GNUC__)
#include <atomic>
#endif

#include "boundedstack/stack.h"

// What the paths are built with. Vector code is written with GCC's and
// clang's vector extensions, for the 16-byte vector units known here: SSE2
// on x86, NEON on ARM, VSX on POWER (POWER7 on) and the vector facility of
// z/Architecture (z13 on); AVX2 on x86-64. BOUNDEDSTACK_SCALAR_SEARCH
// leaves search without vectors everywhere.
#if !defined(BOUNDEDSTACK_SCALAR_SEARCH) &&                          \
    (defined(__GNUC__) || defined(__clang__)) &&                     \
    (defined(__SSE2__) || defined(__ARM_NEON) || defined(__VSX__) || \
     defined(__VX__))
#define BOUNDEDSTACK_HAVE_VECTORS 1
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BOUNDEDSTACK_HAVE_AVX2 1
#endif
// A build with the scalar path alone, as on a microcontroller: search
// calls its scan with no choice to make, and so pulls in nothing of
// printStack's.
#if !defined(BOUNDEDSTACK_HAVE_VECTORS) && !defined(BOUNDEDSTACK_HAVE_AVX2)
#define BOUNDEDSTACK_ONE_PATH 1
#endif

namespace boundedstack {
inline namespace v2 {
namespace stack_internal {

// The library's part of search: `ifHeld` if `value` is among the `count`
// slots from `slots` (count >= 0, any alignment), else -1. Reads no slot
// outside them. holds asks with 1; found asks with the value itself and
// hands the answer back as it is, so that its call is its last step.
using Scan = int32_t (*)(const int32_t* slots, int32_t count, int32_t value,
                         int32_t ifHeld);

// Writes the values from *next on, each in decimal followed by a space,
// from `out` on, as long as the next step's text fits in the `room` bytes
// from `out`; it may write scratch bytes up to 16 past them. Moves *next
// past the values written and returns the end of the text.
using Format = char* (*)(const int32_t** next, const int32_t* last, char* out,
                         ptrdiff_t room);

struct Path {
  const char* id;           // short and stable: what BOUNDEDSTACK_PATH names
  const char* description;  // one line
  const char* features;     // what the processor needs beyond the build's
  Scan scan;
  Format format;
  bool (*usable)();  // whether this processor can run it
};

extern const Path kPaths[];
extern const int kPathCount;

// Above this many slots the vector paths' scans go on to their long loops.
constexpr int32_t kLongScanAbove = 32;

// The path in use, or null before the first choice: a pointer that any
// thread may read at any time and that is set once. GCC's and clang's own
// atomic builtins where they exist (libstdc++'s std::atomic load is
// noexcept around a call that is not, and the handler clang keeps for it
// would make every C-like program using the library need the C++ runtime);
// hidden, so that it is read with no indirection through the global offset
// table.
//
// Where a pointer is not read and written atomically without a library
// call, which an 8-bit AVR has none of, the build has one path, the first,
// and no environment to name another: the pointer is set when the program
// is loaded and never written, and a plain read is enough.
#if defined(__GNUC__) && defined(__GCC_ATOMIC_POINTER_LOCK_FREE) && \
    __GCC_ATOMIC_POINTER_LOCK_FREE < 2
#define BOUNDEDSTACK_PATH_FIXED 1
#endif
#if defined(__GNUC__)
#if !defined(_WIN32)
__attribute__((visibility("hidden")))
#endif
extern const Path* pathInUse;
inline const Path* loadPathInUse() {
#if defined(BOUNDEDSTACK_PATH_FIXED)
  return pathInUse;
#else
  return __atomic_load_n(&pathInUse, __ATOMIC_RELAXED);
#endif
}
#else
extern std::atomic<const Path*> pathInUse;
inline const Path* loadPathInUse() {
  return pathInUse.load(std::memory_order_relaxed);
}
#endif

// The first choice, made once per process and put in use.
const Path& choosePath();

// The path the library runs. Any thread may call it at any time.
inline const Path& chosenPath() {
  const Path* const path = loadPathInUse();
  return path != nullptr ? *path : choosePath();
}

// What the first choice takes, of `count` paths from `paths`: the one
// `forced` names where this processor can run it, else the last it can
// run. `*refused` says whether `forced` was given (not null, not empty) and
// could not be taken.
const Path& pathFor(const Path* paths, int count, const char* forced,
                    bool* refused);

// The one line written to stderr when BOUNDEDSTACK_PATH cannot be taken,
// into `line` of `room` bytes (at least 2), null-terminated: the ID asked for,
// as far as it is printable, and the IDs of the usable ones among `count` paths
// from `paths`. Returns the line's length, cut to fit.
size_t refusalLine(char* line, size_t room, const char* forced,
                   const Path* paths, int count);

}  // namespace stack_internal
}  // namespace v2
}  // namespace boundedstack

#endif  // BOUNDEDSTACK_SRC_PATHS_PATHS_H_
