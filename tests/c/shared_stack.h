/* SPDX-FileCopyrightText: 2026 the boundedstack authors */
/* SPDX-License-Identifier: MIT */

/* One stack that shared_stack_test.c and shared_stack_use.c share: defined
 * in the first, declared here for both. */

#ifndef BOUNDEDSTACK_TESTS_SHARED_STACK_H_
#define BOUNDEDSTACK_TESTS_SHARED_STACK_H_

#include "boundedstack/boundedstack.h"

enum { kSharedCapacity = 3 };

BOUNDEDSTACK_DECLARE(shared);

/* Pushes `value` onto `shared` from the other file; whether it was taken. */
bool push_from_elsewhere(int32_t value);

/* A stack defined in a block of the other file: it keeps its values from
 * one call to the next. Pushes `value` and returns how many it holds, or -1
 * if it was full. */
int32_t push_to_block_stack(int32_t value);

#endif /* BOUNDEDSTACK_TESTS_SHARED_STACK_H_ */
