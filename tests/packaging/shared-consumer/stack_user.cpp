// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// A shared library of the consumer's own, with the stack inside it.

#include <cinttypes>
#include <cstdio>

#include "boundedstack/stack.h"
#include "boundedstack/stack_ptr.h"

__attribute__((visibility("default"))) int runStackUser() {
  const boundedstack::StackPtr stack = boundedstack::makeStack(3);
  if (stack == nullptr) {
    return 1;
  }
  push(stack.get(), 1);
  push(stack.get(), 2);
  printStack(stack.get());
  std::printf("%" PRId32 "\n", search(stack.get(), 2));
  return 0;
}
