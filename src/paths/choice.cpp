// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The choice among the paths of the table (paths.h), once per process: the
// last one this processor can run, or the one BOUNDEDSTACK_PATH names.

#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "boundedstack/stack.h"
#include "paths/paths.h"

// Where a process has an environment to read; bare metal has none.
#if defined(__unix__) || defined(__APPLE__) || defined(_WIN32)
#define BOUNDEDSTACK_HAVE_ENVIRONMENT 1
#endif

namespace boundedstack {
inline namespace v2 {
namespace stack_internal {

#if defined(BOUNDEDSTACK_PATH_FIXED)
const Path* pathInUse = &kPaths[0];
#elif defined(__GNUC__)
const Path* pathInUse = nullptr;
#else
std::atomic<const Path*> pathInUse{nullptr};
#endif

namespace {

// Puts `path` in use unless a path already is (another thread's first
// call, which chose the same); returns the one in use and whether it was
// this call that put it there.
const Path& putInUse(const Path& path, bool* first) {
#if defined(BOUNDEDSTACK_PATH_FIXED)
  // Not reached: the path is in use from the start.
  static_cast<void>(path);
  *first = false;
  return *pathInUse;
#else
  const Path* before = nullptr;
#if defined(__GNUC__) && __GCC_ATOMIC_POINTER_LOCK_FREE < 2
  // No compare-and-swap on this processor (ARMv6-M, the Cortex-M0, where
  // it would be a call to a libatomic that bare metal lacks): a load and a
  // store, which it has. Every caller chooses the same path, and there is
  // no environment to refuse (bare metal), so a caller interrupted by
  // another between the two only stores the same path again.
  before = __atomic_load_n(&pathInUse, __ATOMIC_RELAXED);
  *first = before == nullptr;
  if (*first) {
    __atomic_store_n(&pathInUse, &path, __ATOMIC_RELAXED);
  }
#elif defined(__GNUC__)
  *first = __atomic_compare_exchange_n(&pathInUse, &before, &path, false,
                                       __ATOMIC_RELAXED, __ATOMIC_RELAXED);
#else
  *first = pathInUse.compare_exchange_strong(before, &path,
                                             std::memory_order_relaxed);
#endif
  return *first ? path : *before;      // GCOVR_EXCL_BR_LINE: a race at start-up
#endif
}

// BOUNDEDSTACK_PATH, or null where it is not set or there is no
// environment (bare metal). Not taken from a process that runs with
// privileges its caller lacks, where the C library can tell.
const char* forcedPath() {
#if defined(__GLIBC__) && defined(_GNU_SOURCE)
  return secure_getenv("BOUNDEDSTACK_PATH");
#elif defined(BOUNDEDSTACK_HAVE_ENVIRONMENT)
  return getenv("BOUNDEDSTACK_PATH");  // NOLINT(concurrency-mt-unsafe)
#else
  return nullptr;
#endif
}

// Appends `text` to the line from `*end`, as far as it fits before `limit`.
void append(char** end, const char* limit, const char* text) {
  for (; *text != '\0' && *end != limit; ++text) {
    *(*end)++ = *text;
  }
}

}  // namespace

const Path& pathFor(const Path* paths, int count, const char* forced,
                    bool* refused) {
  const bool asked = forced != nullptr && *forced != '\0';
  const Path* last = paths;
  const Path* named = nullptr;
  for (int i = 0; i < count; ++i) {
    if (!paths[i].usable()) {
      continue;
    }
    last = &paths[i];
    if (asked && strcmp(paths[i].id, forced) == 0) {
      named = &paths[i];
    }
  }
  *refused = asked && named == nullptr;
  return named != nullptr ? *named : *last;
}

size_t refusalLine(char* line, size_t room, const char* forced,
                   const Path* paths, int count) {
  char* end = line;
  // What is left for the "\n" and the terminating null.
  const char* const limit = line + room - 2;
  append(&end, limit, "boundedstack: BOUNDEDSTACK_PATH=");
  // At most 32 bytes of what was asked, anything unprintable as '?'.
  constexpr int kShown = 32;
  const char* next = forced;
  for (int shown = 0;
       next != nullptr && *next != '\0' && shown < kShown && end != limit;
       ++shown, ++next) {
    *end++ = *next > ' ' && *next < 127 ? *next : '?';
  }
  if (next != nullptr && *next != '\0') {
    append(&end, limit, "...");
  }
  append(&end, limit, " is not a path this processor can run; usable:");
  const Path* last = paths;
  for (int i = 0; i < count; ++i) {
    if (paths[i].usable()) {
      append(&end, limit, " ");
      append(&end, limit, paths[i].id);
      last = &paths[i];
    }
  }
  append(&end, limit, "; running ");
  append(&end, limit, last->id);
  *end++ = '\n';
  *end = '\0';
  return static_cast<size_t>(end - line);
}

const Path& choosePath() {
  const char* const forced = forcedPath();
  bool refused = false;
  const Path& path = pathFor(kPaths, kPathCount, forced, &refused);
  bool first = false;
  const Path& inUse = putInUse(path, &first);
#ifdef BOUNDEDSTACK_HAVE_ENVIRONMENT
  // Told once: by the thread whose choice was put in use. Another thread
  // gets there first only in a race at start-up, which no test can time.
  if (first && refused) {  // GCOVR_EXCL_BR_LINE: the race above
    char line[160];
    refusalLine(line, sizeof line, forced, kPaths, kPathCount);
    fputs(line, stderr);
  }
#endif
  return inUse;
}

}  // namespace stack_internal

const char* activePath() noexcept { return stack_internal::chosenPath().id; }

}  // namespace v2
}  // namespace boundedstack
