// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The library's paths (search's long scans and printStack's formatting)
// that this processor can run, and a way to run one of them through the
// library's own entry points, for the tests that run each.

#ifndef BOUNDEDSTACK_TESTS_USABLE_PATHS_H_
#define BOUNDEDSTACK_TESTS_USABLE_PATHS_H_

#include <algorithm>
#include <string>
#include <vector>

#include "paths/paths.h"

using boundedstack::stack_internal::Path;
using boundedstack::stack_internal::PathInUse;

// The paths of the table whose `usable` says this processor can run them,
// in the table's order.
inline std::vector<const Path*> usablePaths() {
  std::vector<const Path*> usable;
  for (int i = 0; i < boundedstack::stack_internal::kPathCount; ++i) {
    if (boundedstack::stack_internal::kPaths[i].usable()) {
      usable.push_back(&boundedstack::stack_internal::kPaths[i]);
    }
  }
  return usable;
}

// Their names, joined by ", ", for CI's report of which paths ran.
inline std::string pathNames(const std::vector<const Path*>& paths) {
  std::string names;
  for (const Path* path : paths) {
    names += std::string(names.empty() ? "" : "; ") + path->name;
  }
  return names;
}

// Whether the library is built with a path named `name`.
inline bool builtWithPathNamed(const std::string& name) {
  const Path* const first = boundedstack::stack_internal::kPaths;
  return std::any_of(first, first + boundedstack::stack_internal::kPathCount,
                     [&](const Path& path) { return name == path.name; });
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

#endif  // BOUNDEDSTACK_TESTS_USABLE_PATHS_H_
