// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

#include "parent_lib.h"

#include <stdexcept>

#include "boundedstack/stack.h"
#include "boundedstack/stack_ptr.h"

// Prints the values 1 to count from a new stack sized to exactly count, so every push fits.
void printCountingStack(int count) throw(std::invalid_argument) {
  if (count < 0) {
    throw std::invalid_argument("negative count");
  }
  const boundedstack::StackPtr stack = boundedstack::makeStack(count);
  for (int value = 1; stack != nullptr && value <= count; ++value) {
    push(stack.get(), value);
  }
  // After a null result the loop has pushed nothing, and nothing is printed.
  if (stack != nullptr) {
    printStack(stack.get());
  }
}
