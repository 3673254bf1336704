// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// A short run of the stack from another project, through the installed
// headers and a StackPtr: a refused push, -1 held as an ordinary value, the
// queries that tell it apart, the line written to another stream, and a
// refused pop. It writes the lines in expected-output.txt.

#include <cinttypes>
#include <cstdio>

#include "boundedstack/stack.h"
#include "boundedstack/stack_ptr.h"

namespace {

const char* yesNo(bool answer) { return answer ? "yes" : "no"; }

}  // namespace

int main() {
  const boundedstack::StackPtr stack = boundedstack::makeStack(2);
  if (stack == nullptr) {
    std::fputs("stack-example: cannot allocate the stack\n", stderr);
    return 1;
  }
  push(stack, -1);
  push(stack, 5);
  std::printf("full: %s\n", yesNo(isFull(stack)));  // "full: yes"
  push(stack, 6);                                   // "Stack is full"
  printStack(stack);                                // "-1 5 "
  printStack(stack, stderr);                        // the same, to stderr
  std::printf("%" PRId32 "\n", search(stack, 5));   // 5
  std::printf("holds -1: %s\n", yesNo(contains(stack, -1)));  // "yes"
  pop(stack);
  std::printf("%" PRId32 "\n", peek(stack));  // -1, the value on top
  pop(stack);
  std::printf("empty: %s\n", yesNo(isEmpty(stack)));  // "empty: yes"
  std::printf("%" PRId32 "\n", peek(stack));  // "Stack is empty", then -1
  return std::fflush(stdout) == 0 ? 0 : 1;
}
