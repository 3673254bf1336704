/* SPDX-FileCopyrightText: 2026 the boundedstack authors */
/* SPDX-License-Identifier: MIT */

/* What a programmer would write in place of the library for
 * refusals_program.c: push, pop and peek over the same record, with the
 * same logic and the same hook, in a file of their own. */

#include "boundedstack/boundedstack.h"

void boundedstack_push(boundedstack_stack* stack, int32_t value) {
  if (stack->size == stack->capacity) {
    boundedstack_on_refusal(BOUNDEDSTACK_REFUSED_FULL);
    return;
  }
  stack->items[stack->size] = value;
  stack->topValue = value;
  ++stack->size;
}

void boundedstack_pop(boundedstack_stack* stack) {
  if (stack->size == 0) {
    boundedstack_on_refusal(BOUNDEDSTACK_REFUSED_EMPTY);
    return;
  }
  --stack->size;
  stack->topValue = stack->size > 0 ? stack->items[stack->size - 1] : -1;
}

int32_t boundedstack_peek(const boundedstack_stack* stack) {
  if (stack->size == 0) {
    boundedstack_on_refusal(BOUNDEDSTACK_REFUSED_EMPTY);
    return -1;
  }
  return stack->topValue;
}
