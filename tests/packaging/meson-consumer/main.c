/* SPDX-FileCopyrightText: 2026 the boundedstack authors */
/* SPDX-License-Identifier: MIT */

/* The demonstration's three lines, from C, on a stack over an array. */

#include <inttypes.h>
#include <stdint.h>
#include <stdio.h>

#include "boundedstack/boundedstack.h"

int main(void) {
  int32_t items[8];
  boundedstack_stack stack = boundedstack_over(items, 8);
  boundedstack_push(&stack, 7);
  boundedstack_push(&stack, 8);
  printf("%" PRId32 "\n", boundedstack_peek(&stack));
  printf("%" PRId32 "\n", boundedstack_search(&stack, 7));
  boundedstack_pop(&stack);
  boundedstack_push(&stack, 9);
  boundedstack_print(&stack);
  return 0;
}
