// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

#include "legacy_stack.h"

#include <cstdio>

// Keeps up to four values in an array, relying on count starting at zero; a fifth push changes
// nothing.
void push(Stack* stack, int value) {
  if (stack->count < 4) {
    stack->values[stack->count++] = value;
  }
}

void printStack(const Stack* stack) {
  std::printf("legacy stack:");
  // Oldest first, so the top comes last.
  for (int i = 0; i < stack->count; ++i) {
    std::printf(" %d", stack->values[i]);
  }
  std::printf("\n");
}
