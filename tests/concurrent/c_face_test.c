/* SPDX-FileCopyrightText: 2026 the boundedstack authors */
/* SPDX-License-Identifier: MIT */

/* The shared stack's C face from C: each way to make a stack, and each
 * operation, refusals included. Writes nothing; exits 0 when every check
 * holds, and otherwise 1 after naming the first that failed on standard
 * error. */

#include <stdio.h>
#include <string.h>

#include "boundedstack/boundedstack.h"

static int failures = 0;

#define CHECK(condition)                                              \
  do {                                                                \
    if (!(condition)) {                                               \
      fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #condition); \
      ++failures;                                                     \
    }                                                                 \
  } while (0)

BOUNDEDSTACK_CONCURRENT_DEFINE(events, 3);

/* Pushes 1, 2 and 3, is refused a fourth, peeks and pops them back. */
static void fillAndEmpty(boundedstack_concurrent* stack) {
  int32_t out = -7;
  int32_t value;
  CHECK(!boundedstack_concurrent_try_pop(stack, &out));
  CHECK(!boundedstack_concurrent_try_peek(stack, &out));
  CHECK(out == -7);
  for (value = 1; value <= 3; ++value) {
    CHECK(boundedstack_concurrent_try_push(stack, value));
  }
  CHECK(!boundedstack_concurrent_try_push(stack, 4));
  CHECK(boundedstack_concurrent_try_peek(stack, &out) && out == 3);
  for (value = 3; value >= 1; --value) {
    CHECK(boundedstack_concurrent_try_pop(stack, &out) && out == value);
  }
  CHECK(!boundedstack_concurrent_try_pop(stack, &out));
}

int main(void) {
  boundedstack_slot slots[3];
  boundedstack_concurrent over;
  boundedstack_concurrent* heap = boundedstack_concurrent_create(3);
  int32_t out = 0;

  fillAndEmpty(&events);
  fillAndEmpty(&events);

  memset(slots, 0xff, sizeof slots);
  boundedstack_concurrent_init(&over, slots, 3);
  fillAndEmpty(&over);

  CHECK(heap != NULL);
  if (heap != NULL) {
    fillAndEmpty(heap);
  }
  boundedstack_concurrent_delete(heap);
  boundedstack_concurrent_delete(NULL);
  CHECK(boundedstack_concurrent_create(-1) == NULL);

  {
    BOUNDEDSTACK_CONCURRENT_DEFINE(none, 0);
    CHECK(!boundedstack_concurrent_try_push(&none, 1));
    CHECK(!boundedstack_concurrent_try_pop(&none, &out));
  }
  /* Lock-free but on ARMv6-M. */
#if defined(__ARM_ARCH_6M__)
  CHECK(!boundedstack_concurrent_is_lock_free());
#else
  CHECK(boundedstack_concurrent_is_lock_free());
#endif
  return failures == 0 ? 0 : 1;
}
