/* SPDX-FileCopyrightText: 2026 the boundedstack authors */
/* SPDX-License-Identifier: MIT */

/* Compiled with -DCAPACITY=<an integer constant>: it compiles for a
 * capacity from 0 to INT32_MAX and for no other, at file scope, in a
 * block, and with external linkage. */

#include "boundedstack/boundedstack.h"

BOUNDEDSTACK_DEFINE(at_file_scope, CAPACITY);
BOUNDEDSTACK_DEFINE_EXTERN(with_external_linkage, CAPACITY);

int32_t capacity_in_a_block(void);
int32_t capacity_in_a_block(void) {
  BOUNDEDSTACK_DEFINE(in_a_block, CAPACITY);
  return in_a_block.capacity + at_file_scope.capacity -
         with_external_linkage.capacity;
}
