/* SPDX-FileCopyrightText: 2026 the boundedstack authors */
/* SPDX-License-Identifier: MIT */

/* Compiled with -DDROP=<n>: drops the result of the function numbered n,
 * which the compiler must warn about; with DROP 0 every result is used,
 * and it compiles with no warning. */

#include "boundedstack/boundedstack.h"

int use_every_result(void);
int use_every_result(void) {
  int32_t slots[2];
  int32_t out = 0;
  boundedstack_stack stack = boundedstack_over(slots, 2);
  boundedstack_stack* heap;
#if DROP == 1
  boundedstack_create(4);
#elif DROP == 2
  boundedstack_try_push(&stack, 1);
#elif DROP == 3
  boundedstack_try_pop(&stack, &out);
#elif DROP == 4
  boundedstack_try_peek(&stack, &out);
#endif
  heap = boundedstack_create(4);
  if (!boundedstack_try_push(&stack, 1) ||
      !boundedstack_try_pop(&stack, &out) ||
      boundedstack_try_peek(&stack, &out)) {
    out = -1;
  }
  return boundedstack_delete(heap) + (int)out;
}
