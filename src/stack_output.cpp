// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// What the unit writes to standard output: the line of printStack and the
// refusal messages of push, pop and peek. Nothing here touches the heap.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "boundedstack/stack.h"

namespace boundedstack {
inline namespace v2 {

// Formats the line into a local buffer and hands it to stdout in chunks,
// with the same bytes as printf("%d ") per value and a final "\n".
void printStack(const Stack* stack) {
  char text[4096];
  char* const end = text + sizeof text;
  // Room for the longest value and its space ("-2147483648 "), and for the
  // final "\n" after it.
  constexpr std::ptrdiff_t kRoom = 13;
  char* next = text;
  for (std::int32_t i = 0; i < stack->size; ++i) {
    if (end - next < kRoom) {
      std::fwrite(text, 1, static_cast<std::size_t>(next - text), stdout);
      next = text;
    }
    next = std::to_chars(next, end, stack->items[i]).ptr;
    *next++ = ' ';
  }
  *next++ = '\n';
  std::fwrite(text, 1, static_cast<std::size_t>(next - text), stdout);
}

namespace stack_internal {

void reportFull() { std::fputs("Stack is full\n", stdout); }

void reportEmpty() { std::fputs("Stack is empty\n", stdout); }

}  // namespace stack_internal

}  // namespace v2
}  // namespace boundedstack
