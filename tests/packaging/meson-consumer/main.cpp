// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The demonstration's three lines, from C++11, on a stack from the heap.

#include <cinttypes>
#include <cstdio>

#include "boundedstack/stack_ptr.h"

int main() {
  const boundedstack::StackPtr stack = boundedstack::makeStack(8);
  if (stack == nullptr) {
    return 1;
  }
  push(stack, 7);
  push(stack, 8);
  std::printf("%" PRId32 "\n", peek(stack));
  std::printf("%" PRId32 "\n", search(stack, 7));
  pop(stack);
  push(stack, 9);
  printStack(stack);
  return 0;
}
