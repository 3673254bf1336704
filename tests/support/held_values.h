// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The values the search tests hold, one for each slot.

#ifndef BOUNDEDSTACK_TESTS_HELD_VALUES_H_
#define BOUNDEDSTACK_TESTS_HELD_VALUES_H_

#include <cstdint>
#include <limits>

// The value in slot `slot`: distinct for each slot, negative values among
// them, and the extremes both among the slots the header compares inline
// and among those it hands to the library; never -1, 1 or 424242, which
// the tests use for values that are not held.
inline std::int32_t heldValue(std::int32_t slot) {
  switch (slot) {
    case 7:
      return std::numeric_limits<std::int32_t>::min();
    case 33:
      return std::numeric_limits<std::int32_t>::max();
    case 57:
      return std::numeric_limits<std::int32_t>::min() + 1;
    default:
      return (slot % 2 == 0 ? 1 : -1) * (slot * 1009 + 2);
  }
}

#endif  // BOUNDEDSTACK_TESTS_HELD_VALUES_H_
