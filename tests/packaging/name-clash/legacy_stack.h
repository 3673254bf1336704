// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The application's own stack, older than its use of the library, with the
// same names in the global namespace.

#ifndef LEGACY_STACK_H_
#define LEGACY_STACK_H_

struct Stack {
  int values[4];
  int count;
};

void push(Stack* stack, int value);
void printStack(const Stack* stack);

#endif  // LEGACY_STACK_H_
