// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The entries of one of the library's tables of paths (search's or
// printStack's) that this processor can run, for the tests that run each.

#ifndef BOUNDEDSTACK_TESTS_USABLE_PATHS_H_
#define BOUNDEDSTACK_TESTS_USABLE_PATHS_H_

#include <algorithm>
#include <string>
#include <vector>

// The `count` paths from `paths` whose `usable` says this processor can run
// them, in the table's order.
template <typename Path>
std::vector<const Path*> usablePaths(const Path* paths, int count) {
  std::vector<const Path*> usable;
  for (int i = 0; i < count; ++i) {
    if (paths[i].usable()) {
      usable.push_back(&paths[i]);
    }
  }
  return usable;
}

// Their names, joined by ", ", for CI's report of which paths ran.
template <typename Path>
std::string pathNames(const std::vector<const Path*>& paths) {
  std::string names;
  for (const Path* path : paths) {
    names += std::string(names.empty() ? "" : ", ") + path->name;
  }
  return names;
}

// Whether `name` is the name of one of `paths`.
template <typename Path>
bool hasPathNamed(const std::vector<const Path*>& paths,
                  const std::string& name) {
  return std::any_of(paths.begin(), paths.end(),
                     [&](const Path* path) { return name == path->name; });
}

// Whether one of the `count` paths from `paths` is named `name`: whether
// the library is built with it.
template <typename Path>
bool builtWithPathNamed(const Path* paths, int count, const std::string& name) {
  return std::any_of(paths, paths + count,
                     [&](const Path& path) { return name == path.name; });
}

// Whether AVX2 can be used here, as the compiler's own reading of the
// processor says; false where the compiler has none.
inline bool compilerSeesAvx2() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  __builtin_cpu_init();
  // An int with GCC, a bool with clang.
  return static_cast<bool>(__builtin_cpu_supports("avx2"));
#else
  return false;
#endif
}

#endif  // BOUNDEDSTACK_TESTS_USABLE_PATHS_H_
