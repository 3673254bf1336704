// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The library's paths that this processor can run, and the one a suite
// was asked to run: ctest runs the path suites once with the library's own
// choice and once for each path ID, with BOUNDEDSTACK_PATH=<id>.

#ifndef BOUNDEDSTACK_TESTS_SUPPORT_USABLE_PATHS_H_
#define BOUNDEDSTACK_TESTS_SUPPORT_USABLE_PATHS_H_

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "paths/paths.h"

using boundedstack::stack_internal::Path;

// The paths of the table that this processor can run, in the table's
// order.
inline std::vector<const Path*> usablePaths() {
  std::vector<const Path*> usable;
  for (int i = 0; i < boundedstack::stack_internal::kPathCount; ++i) {
    if (boundedstack::stack_internal::kPaths[i].usable()) {
      usable.push_back(&boundedstack::stack_internal::kPaths[i]);
    }
  }
  return usable;
}

// Their IDs, joined by spaces.
inline std::string pathIds(const std::vector<const Path*>& paths) {
  std::string ids;
  for (const Path* path : paths) {
    ids += std::string(ids.empty() ? "" : " ") + path->id;
  }
  return ids;
}

// Whether the library is built with the path `id`.
inline bool builtWithPath(const std::string& id) {
  const Path* const first = boundedstack::stack_internal::kPaths;
  return std::any_of(first, first + boundedstack::stack_internal::kPathCount,
                     [&](const Path& path) { return id == path.id; });
}

// The path ID this suite was started with, or "" for the library's choice.
inline std::string askedPath() {
  const char* const asked = std::getenv("BOUNDEDSTACK_PATH");  // NOLINT
  return asked == nullptr ? "" : asked;
}

// Whether AVX2 can be used here, as the compiler's own reading of the
// processor says; false where the compiler has none.
inline bool compilerSeesAvx2() {
#ifdef BOUNDEDSTACK_HAVE_AVX2
  __builtin_cpu_init();
  // An int with GCC, a bool with clang.
  return static_cast<bool>(__builtin_cpu_supports("avx2"));
#else
  return false;
#endif
}

#endif  // BOUNDEDSTACK_TESTS_SUPPORT_USABLE_PATHS_H_
