/* SPDX-FileCopyrightText: 2026 the boundedstack authors */
/* SPDX-License-Identifier: MIT */

/* BOUNDEDSTACK_DEFINE with the capacity BOUNDEDSTACK_TEST_CAPACITY, for the
 * tests that compile it and do not run it: 0 and 1 must compile, and a
 * negative capacity must not, since its pushes would write past the array
 * into whatever lies beside it. */

#include <stdint.h>

#include "boundedstack/boundedstack.h"

BOUNDEDSTACK_DEFINE(defined, BOUNDEDSTACK_TEST_CAPACITY);

int main(void) { return boundedstack_is_full(&defined) ? 0 : 1; }
