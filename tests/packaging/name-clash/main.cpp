// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// Both stacks in one file: ordinary lookup finds the application's push and
// printStack, and argument-dependent lookup the library's, for its Stack.

#include <cinttypes>
#include <cstdio>

#include "boundedstack/stack.h"
#include "boundedstack/stack_ptr.h"
#include "legacy_stack.h"

int main() {
  Stack mine{};
  push(&mine, 3);
  push(&mine, 4);
  printStack(&mine);

  const boundedstack::StackPtr theirs = boundedstack::makeStack(2);
  if (theirs == nullptr) {
    return 1;
  }
  push(theirs.get(), 8);
  push(theirs.get(), 9);
  push(theirs.get(), 10);  // "Stack is full"
  printStack(theirs.get());
  std::printf("%" PRId32 "\n", peek(theirs.get()));
  std::printf("%" PRId32 "\n", search(theirs.get(), 8));

  push(&mine, 5);
  printStack(&mine);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
