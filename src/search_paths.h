// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The ways this build of the library can do what stack_internal::holds
// does, for the tests, which run each one the processor can run. Not part
// of the library's interface.

#ifndef BOUNDEDSTACK_SRC_SEARCH_PATHS_H_
#define BOUNDEDSTACK_SRC_SEARCH_PATHS_H_

#include <cstdint>

namespace boundedstack {
inline namespace v2 {
namespace stack_internal {

struct SearchPath {
  const char* name;
  // Has holds's contract.
  bool (*held)(const std::int32_t* slots, std::int32_t count,
               std::int32_t value);
  // Whether the processor running this can run it.
  bool (*usable)();
};

// Every path, the one by one (std::find) path first.
extern const SearchPath kSearchPaths[];
extern const int kSearchPathCount;

// The name of the path that holds takes on this processor.
const char* chosenSearchPath();

}  // namespace stack_internal
}  // namespace v2
}  // namespace boundedstack

#endif  // BOUNDEDSTACK_SRC_SEARCH_PATHS_H_
