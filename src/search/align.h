// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

#ifndef BOUNDEDSTACK_SRC_SEARCH_ALIGN_H_
#define BOUNDEDSTACK_SRC_SEARCH_ALIGN_H_

#include <cstddef>
#include <cstdint>

namespace boundedstack {
inline namespace v2 {
namespace stack_internal {

// The first slot at or below `slot` on a boundary of kBytes, for the
// aligned loads of the long scans.
template <std::size_t kBytes>
const std::int32_t* alignDown(const std::int32_t* slot) {
  const auto address = reinterpret_cast<std::uintptr_t>(slot);
  return slot - (address % kBytes) / sizeof(std::int32_t);
}

}  // namespace stack_internal
}  // namespace v2
}  // namespace boundedstack

#endif  // BOUNDEDSTACK_SRC_SEARCH_ALIGN_H_
