/* SPDX-FileCopyrightText: 2026 the boundedstack authors */
/* SPDX-License-Identifier: MIT */

/* The file that uses the shared stack without defining it. */

#include "shared_stack.h"

bool push_from_elsewhere(int32_t value) {
  return boundedstack_try_push(&shared, value);
}

int32_t push_to_block_stack(int32_t value) {
  BOUNDEDSTACK_DEFINE(kept, 4);
  return boundedstack_try_push(&kept, value) ? kept.size : -1;
}
