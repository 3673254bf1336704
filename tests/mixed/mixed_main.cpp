// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// A program of units that saw stack.h differently: at every count from 1
// to 70, every held value must be found through both units, and a value
// not held through neither. Prints the wrong answers and their number;
// exits 1 if there are any.

#include <cstdint>
#include <cstdio>

#include "boundedstack/stack.h"

bool heldBySearch(const boundedstack::Stack* stack, std::int32_t value);
bool heldByContains(const boundedstack::Stack* stack, std::int32_t value);

int main() {
  constexpr std::int32_t kMostHeld = 70;
  std::int32_t slots[kMostHeld];
  int wrong = 0;
  for (std::int32_t count = 1; count <= kMostHeld; ++count) {
    boundedstack::Stack stack = boundedstack::stackOver(slots, count);
    for (std::int32_t i = 0; i < count; ++i) {
      push(&stack, 1000 + i);
    }
    for (std::int32_t i = 0; i <= count; ++i) {
      const std::int32_t value = 1000 + i;  // held for i < count
      const bool held = i < count;
      if (heldBySearch(&stack, value) != held) {
        std::printf("search, %d held: %d %s\n", static_cast<int>(count),
                    static_cast<int>(value), held ? "not found" : "found");
        ++wrong;
      }
      if (heldByContains(&stack, value) != held) {
        std::printf("contains, %d held: %d %s\n", static_cast<int>(count),
                    static_cast<int>(value), held ? "not found" : "found");
        ++wrong;
      }
    }
  }
  std::printf("%d wrong answers\n", wrong);
  return wrong == 0 ? 0 : 1;
}
