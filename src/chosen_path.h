// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// How the library chooses among its ways of searching and printing, each an
// entry of a table whose first entry runs on every processor, and where it
// keeps what it chose: a function pointer that any thread may read and set
// at any time. Every thread that sets it sets the same value, so no
// ordering is needed, only a whole pointer. Not part of the library's
// interface.

#ifndef BOUNDEDSTACK_SRC_CHOSEN_PATH_H_
#define BOUNDEDSTACK_SRC_CHOSEN_PATH_H_

#include <cstddef>
#if !defined(__GNUC__)
#include <atomic>
#endif

namespace boundedstack {
inline namespace v2 {
namespace stack_internal {

// The `usable` of a path that every processor can run.
inline bool always() { return true; }

// The last path in `paths` that this processor can run.
template <typename Path, std::size_t kCount>
const Path& lastUsable(const Path (&paths)[kCount]) {
  const Path* chosen = paths;
  for (const Path& path : paths) {
    if (path.usable()) {  // GCOVR_EXCL_BR_LINE: one way on a given processor
      chosen = &path;
    }
  }
  return *chosen;
}

// GCC's and clang's own atomic builtins, where they exist: libstdc++'s
// std::atomic load is noexcept around a call that is not, and the handler
// clang keeps for it would make stack-demo, and every C-like program using
// the library, need the C++ runtime.
template <typename Function>
class ChosenPath {
 public:
  constexpr explicit ChosenPath(Function initial) noexcept
      : function_(initial) {}

#if defined(__GNUC__)
  Function load() const noexcept {
    return __atomic_load_n(&function_, __ATOMIC_RELAXED);
  }
  void store(Function function) noexcept {
    __atomic_store_n(&function_, function, __ATOMIC_RELAXED);
  }

 private:
  Function function_;
#else
  Function load() const noexcept {
    return function_.load(std::memory_order_relaxed);
  }
  void store(Function function) noexcept {
    function_.store(function, std::memory_order_relaxed);
  }

 private:
  std::atomic<Function> function_;
#endif
};

}  // namespace stack_internal
}  // namespace v2
}  // namespace boundedstack

#endif  // BOUNDEDSTACK_SRC_CHOSEN_PATH_H_
