/* SPDX-FileCopyrightText: 2026 the boundedstack authors */
/* SPDX-License-Identifier: MIT */

/* What a microcontroller with no heap and no stdio uses: a stack over its
 * own array, one in static storage, the try-operations, search and
 * contains. Its exit status is all it says: 0 when every answer is right. */

#include "boundedstack/boundedstack.h"

BOUNDEDSTACK_DEFINE(readings, 8);

int main(void) {
  int32_t slots[4];
  boundedstack_stack recent = boundedstack_over(slots, 4);
  int32_t value = 0;
  int32_t i;
  bool right = true;
  for (i = 0; i < 4; ++i) {
    right = right && boundedstack_try_push(&recent, i * 7 - 7);
  }
  right = right && !boundedstack_try_push(&recent, 99);
  right = right && boundedstack_contains(&recent, -7);
  right = right && boundedstack_search(&recent, 14) == 14;
  right = right && boundedstack_search(&recent, 5) == -1;
  while (boundedstack_try_pop(&recent, &value)) {
    right = right && boundedstack_try_push(&readings, value);
  }
  right = right && boundedstack_is_empty(&recent);
  right = right && boundedstack_try_peek(&readings, &value) && value == -7;
  right = right && readings.size == 4 && !boundedstack_is_full(&readings);
  return right ? 0 : 1;
}
