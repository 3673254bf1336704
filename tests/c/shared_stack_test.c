/* SPDX-FileCopyrightText: 2026 the boundedstack authors */
/* SPDX-License-Identifier: MIT */

/* One stack shared by two files (BOUNDEDSTACK_DEFINE_EXTERN here,
 * BOUNDEDSTACK_DECLARE in shared_stack.h): what one file pushes, the other
 * sees, on one record with one array. And a stack defined in a block keeps
 * its values between calls. Exits 0 when all holds, else says what did
 * not on standard output. */

#include "shared_stack.h"

#include <stdio.h>

BOUNDEDSTACK_DEFINE_EXTERN(shared, kSharedCapacity);

static int failures;

#define CHECK(condition)                                     \
  do {                                                       \
    if (!(condition)) {                                      \
      printf("line %d: failed: %s\n", __LINE__, #condition); \
      ++failures;                                            \
    }                                                        \
  } while (0)

int main(void) {
  int32_t value = 0;
  CHECK(shared.capacity == kSharedCapacity && boundedstack_is_empty(&shared));
  CHECK(push_from_elsewhere(4) && push_from_elsewhere(5));
  CHECK(boundedstack_try_push(&shared, 6));
  CHECK(!push_from_elsewhere(7) && boundedstack_is_full(&shared));
  CHECK(boundedstack_try_pop(&shared, &value) && value == 6);
  CHECK(boundedstack_try_pop(&shared, &value) && value == 5);
  CHECK(shared.size == 1 && shared.items[0] == 4);

  CHECK(push_to_block_stack(1) == 1);
  CHECK(push_to_block_stack(2) == 2);
  CHECK(push_to_block_stack(3) == 3);
  return failures == 0 ? 0 : 1;
}
