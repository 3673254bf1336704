// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The C face: each function calls its C++ counterpart, so that the two
// cannot drift apart. One function a section, so that a program linked
// with --gc-sections keeps only what it calls.

#include <stdint.h>
#include <stdio.h>

#include "boundedstack/boundedstack.h"
#include "boundedstack/stack.h"

using boundedstack::Stack;

extern "C" {

Stack* boundedstack_create(int32_t capacity) {
  return boundedstack::createStack(capacity);
}

int boundedstack_delete(Stack* stack) {
  return boundedstack::deleteStack(stack);
}

Stack boundedstack_over(int32_t* items, int32_t capacity) {
  return boundedstack::stackOver(items, capacity);
}

void boundedstack_push(Stack* stack, int32_t value) {
  boundedstack::push(stack, value);
}

void boundedstack_pop(Stack* stack) { boundedstack::pop(stack); }

int32_t boundedstack_peek(const Stack* stack) {
  return boundedstack::peek(stack);
}

int32_t boundedstack_search(const Stack* stack, int32_t value) {
  return boundedstack::search(stack, value);
}

void boundedstack_print(const Stack* stack) { boundedstack::printStack(stack); }

void boundedstack_fprint(const Stack* stack, FILE* out) {
  boundedstack::printStack(stack, out);
}

bool boundedstack_is_empty(const Stack* stack) {
  return boundedstack::isEmpty(stack);
}

bool boundedstack_is_full(const Stack* stack) {
  return boundedstack::isFull(stack);
}

bool boundedstack_contains(const Stack* stack, int32_t value) {
  return boundedstack::contains(stack, value);
}

bool boundedstack_try_push(Stack* stack, int32_t value) {
  return boundedstack::tryPush(stack, value);
}

bool boundedstack_try_pop(Stack* stack, int32_t* out) {
  return boundedstack::tryPop(stack, out);
}

bool boundedstack_try_peek(const Stack* stack, int32_t* out) {
  return boundedstack::tryPeek(stack, out);
}

const char* boundedstack_active_path(void) {
  return boundedstack::activePath();
}

}  // extern "C"
