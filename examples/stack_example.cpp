// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// A short run of the stack from another project, through the installed
// headers: a refused push, -1 held as an ordinary value, and a refused pop.
// It writes the lines in expected-output.txt.

#include <cinttypes>
#include <cstdio>

#include "boundedstack/stack.h"
#include "boundedstack/stack_ptr.h"

int main() {
  const boundedstack::StackPtr stack = boundedstack::makeStack(2);
  if (stack == nullptr) {
    std::fputs("stack-example: cannot allocate the stack\n", stderr);
    return 1;
  }
  push(stack.get(), -1);
  push(stack.get(), 5);
  push(stack.get(), 6);     // "Stack is full"
  printStack(stack.get());  // "-1 5 "
  std::printf("%" PRId32 "\n", search(stack.get(), 5));
  pop(stack.get());
  std::printf("%" PRId32 "\n", peek(stack.get()));  // -1, the value on top
  pop(stack.get());
  std::printf("%" PRId32 "\n", peek(stack.get()));  // "Stack is empty", -1
  return std::fflush(stdout) == 0 ? 0 : 1;
}
