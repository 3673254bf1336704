/* SPDX-FileCopyrightText: 2026 the boundedstack authors */
/* SPDX-License-Identifier: MIT */

/* Every function of the C face, from C: on a stack from the heap, one over
 * the program's own array, and two defined with static storage. What the
 * refusals and the prints write goes to standard output, which the test
 * compares with c_face_test_output.txt byte for byte; the try-operations
 * and the queries must add nothing to it. Each check that fails says so
 * there too, and the status is 1. */

#include <stdio.h>

#include "boundedstack/boundedstack.h"

static int failures;

#define CHECK(condition)                                     \
  do {                                                       \
    if (!(condition)) {                                      \
      printf("line %d: failed: %s\n", __LINE__, #condition); \
      ++failures;                                            \
    }                                                        \
  } while (0)

BOUNDEDSTACK_DEFINE(at_file_scope, 3);
BOUNDEDSTACK_DEFINE(no_room, 0);

static void on_the_heap(void) {
  boundedstack_stack* stack = boundedstack_create(2);
  CHECK(stack != NULL);
  if (stack == NULL) {
    return;
  }
  CHECK(boundedstack_create(-1) == NULL);
  CHECK(boundedstack_is_empty(stack) && !boundedstack_is_full(stack));
  boundedstack_push(stack, 7);
  boundedstack_push(stack, -1);
  boundedstack_push(stack, 9); /* Stack is full */
  CHECK(boundedstack_is_full(stack) && !boundedstack_is_empty(stack));
  CHECK(boundedstack_peek(stack) == -1 && stack->size == 2);
  CHECK(boundedstack_contains(stack, -1) && boundedstack_contains(stack, 7));
  CHECK(!boundedstack_contains(stack, 9));
  CHECK(boundedstack_search(stack, 7) == 7 &&
        boundedstack_search(stack, 9) == -1);
  boundedstack_print(stack);
  boundedstack_fprint(stack, stdout);
  boundedstack_pop(stack);
  boundedstack_pop(stack);
  boundedstack_pop(stack);               /* Stack is empty */
  CHECK(boundedstack_peek(stack) == -1); /* Stack is empty */
  boundedstack_print(stack);
  CHECK(boundedstack_delete(stack) == 0);
  CHECK(boundedstack_delete(NULL) == 0);
}

static void over_an_array(void) {
  int32_t items[2];
  int32_t out = 42;
  boundedstack_stack stack = boundedstack_over(items, 2);
  CHECK(stack.items == items && stack.capacity == 2);
  CHECK(stack.size == 0 && stack.topValue == -1);
  CHECK(boundedstack_over(NULL, -5).capacity == 0);
  CHECK(!boundedstack_try_pop(&stack, &out) && out == 42);
  CHECK(!boundedstack_try_peek(&stack, &out) && out == 42);
  CHECK(boundedstack_try_push(&stack, 5));
  CHECK(boundedstack_try_push(&stack, INT32_MIN));
  CHECK(!boundedstack_try_push(&stack, 6) && stack.size == 2);
  CHECK(items[0] == 5 && items[1] == INT32_MIN);
  CHECK(boundedstack_try_peek(&stack, &out) && out == INT32_MIN);
  CHECK(stack.size == 2);
  CHECK(boundedstack_try_pop(&stack, &out) && out == INT32_MIN);
  CHECK(stack.size == 1 && stack.topValue == 5);
  CHECK(boundedstack_search(&stack, INT32_MIN) == -1);
  boundedstack_print(&stack);
  boundedstack_push(&stack, INT32_MAX);
  boundedstack_push(&stack, 0); /* Stack is full */
  boundedstack_print(&stack);
}

static void with_static_storage(void) {
  BOUNDEDSTACK_DEFINE(in_a_block, 1);
  int32_t out = 0;
  CHECK(in_a_block.capacity == 1 && boundedstack_is_empty(&in_a_block));
  boundedstack_push(&in_a_block, 4);
  boundedstack_push(&in_a_block, 5); /* Stack is full */
  boundedstack_print(&in_a_block);
  CHECK(boundedstack_try_pop(&in_a_block, &out) && out == 4);

  CHECK(boundedstack_is_empty(&at_file_scope));
  boundedstack_push(&at_file_scope, 1);
  boundedstack_push(&at_file_scope, 2);
  CHECK(boundedstack_try_push(&at_file_scope, 3));
  CHECK(boundedstack_is_full(&at_file_scope));
  boundedstack_print(&at_file_scope);

  CHECK(no_room.capacity == 0 && boundedstack_is_full(&no_room));
  CHECK(!boundedstack_try_push(&no_room, 1));
  boundedstack_push(&no_room, 1); /* Stack is full */
  boundedstack_print(&no_room);
}

int main(void) {
  on_the_heap();
  over_an_array();
  with_static_storage();
  printf("%d failed\n", failures);
  return failures == 0 ? 0 : 1;
}
