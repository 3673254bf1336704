// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The library's ways of doing its two jobs that vector registers speed up:
// the long scans of search and the formatting of printStack's line. Each
// way is a path, an entry of one table, kPaths: its first entry runs on
// every processor, and each later one needs more of the processor. The
// library runs the path chosenPath() names, for search and printStack alike:
// on its first call in a process, the last entry this processor can run.
// Not part of the library's interface.
//
// Each path's code is in the file of its job and its instruction set:
// stack_search.cpp and stack_output.cpp for every processor,
// stack_search_avx2.cpp and stack_output_avx2.cpp for AVX2, built for it
// function by function and run only where processor::hasAvx2() says yes.

#ifndef BOUNDEDSTACK_SRC_PATHS_H_
#define BOUNDEDSTACK_SRC_PATHS_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#if !defined(__GNUC__)
#include <atomic>
#endif

#include "boundedstack/stack.h"

// Vector code is written with GCC's and clang's vector extensions, for the
// 16-byte vector units known here: SSE2 on x86-64, NEON on ARM, VSX on POWER
// (POWER7 on) and the vector facility of z/Architecture (z13 on); AVX2 on
// x86-64 with GCC or clang. BOUNDEDSTACK_SCALAR_SEARCH leaves search without
// vectors everywhere.
#if !defined(BOUNDEDSTACK_SCALAR_SEARCH) &&                          \
    (defined(__GNUC__) || defined(__clang__)) &&                     \
    (defined(__SSE2__) || defined(__ARM_NEON) || defined(__VSX__) || \
     defined(__VX__))
#define BOUNDEDSTACK_HAVE_VECTORS 1
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BOUNDEDSTACK_HAVE_AVX2 1
#endif

namespace boundedstack {
inline namespace v2 {
namespace stack_internal {

// Search's scans of more than kLongScanAbove slots: `ifHeld` if `value` is
// among the slots from `slots` to `end`, else -1. No slot outside them is
// read. holds asks with 1; found asks with the value itself and hands the
// answer back as it is, so that its call is its last step.
constexpr std::int32_t kLongScanAbove = 32;
using LongScan = std::int32_t (*)(const std::int32_t* slots,
                                  const std::int32_t* end, std::int32_t value,
                                  std::int32_t ifHeld);

// Writes the values from *next on, each in decimal followed by a space,
// from `out` on, as long as the next step's text fits in the `room` bytes
// from `out`; it may write scratch bytes up to 16 past them. Moves *next
// past the values written and returns the end of the text.
using Format = char* (*)(const std::int32_t** next, const std::int32_t* last,
                         char* out, std::ptrdiff_t room);

struct Path {
  const char* name;
  // Null in a build without vectors, where search compares one by one.
  LongScan longScan;
  Format format;
  // Whether the processor running this can run it.
  bool (*usable)();
};

extern const Path kPaths[];
extern const int kPathCount;

// The path in use, or null before the first choice: a pointer that any
// thread may read and set at any time. Every thread that sets it on a first
// call sets the same value, so no ordering is needed, only a whole
// pointer; GCC's and clang's own atomic builtins do it where they exist
// (libstdc++'s std::atomic load is noexcept around a call that is not, and
// the handler clang keeps for it would make stack-demo, and every C-like
// program using the library, need the C++ runtime).
#if defined(__GNUC__)
// Hidden, as everything of the library's own is: read with no indirection
// through the global offset table.
#if !defined(_WIN32)
__attribute__((visibility("hidden")))
#endif
extern const Path* pathInUse;
inline const Path* loadPathInUse() {
  return __atomic_load_n(&pathInUse, __ATOMIC_RELAXED);
}
inline void storePathInUse(const Path* path) {
  __atomic_store_n(&pathInUse, path, __ATOMIC_RELAXED);
}
#else
extern std::atomic<const Path*> pathInUse;
inline const Path* loadPathInUse() {
  return pathInUse.load(std::memory_order_relaxed);
}
inline void storePathInUse(const Path* path) {
  pathInUse.store(path, std::memory_order_relaxed);
}
#endif

// The first choice: the last path of kPaths this processor can run, put in
// use.
const Path& choosePath();

// The path the library runs. The first call in a process asks the
// processor, once, and keeps the answer; any thread may call it at any
// time.
inline const Path& chosenPath() {
  const Path* const path = loadPathInUse();
  return path != nullptr ? *path : choosePath();
}

// From now on the library runs `path`: how the tests and the benchmark
// run each path through search and printStack. `path` must be usable.
void usePath(const Path& path);

// The library runs `path` while this lives, and then the path it ran
// before: for the tests and the benchmark.
class PathInUse {
 public:
  explicit PathInUse(const Path& path) : before_(chosenPath()) {
    usePath(path);
  }
  PathInUse(const PathInUse&) = delete;
  PathInUse& operator=(const PathInUse&) = delete;
  ~PathInUse() { usePath(before_); }

 private:
  const Path& before_;
};

// The paths' parts. Every processor with vectors:
std::int32_t scanLong16(const std::int32_t* slots, const std::int32_t* end,
                        std::int32_t value, std::int32_t ifHeld);
// Every processor:
char* formatOneByOne(const std::int32_t** next, const std::int32_t* last,
                     char* out, std::ptrdiff_t room);
#ifdef BOUNDEDSTACK_HAVE_AVX2
// AVX2: 32-byte registers, and printStack's values eight at a time.
std::int32_t scanLongAvx2(const std::int32_t* slots, const std::int32_t* end,
                          std::int32_t value, std::int32_t ifHeld);
char* formatAvx2(const std::int32_t** next, const std::int32_t* last, char* out,
                 std::ptrdiff_t room);
#endif

}  // namespace stack_internal
}  // namespace v2
}  // namespace boundedstack

#endif  // BOUNDEDSTACK_SRC_PATHS_H_
