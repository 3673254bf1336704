/* SPDX-FileCopyrightText: 2026 the boundedstack authors */
/* SPDX-License-Identifier: MIT */

/* The C test program's side of BOUNDEDSTACK_REFUSALS=hook: each refusal
 * as a line of its own, which no message of the library's looks like, so
 * that the test sees the hook told of every refusal, in order, and nothing
 * else written in its place. */

#include <stdio.h>

#include "boundedstack/boundedstack.h"

void boundedstack_on_refusal(boundedstack_refusal what) {
  fputs(what == BOUNDEDSTACK_REFUSED_FULL    ? "hook: full\n"
        : what == BOUNDEDSTACK_REFUSED_EMPTY ? "hook: empty\n"
                                             : "hook: unknown\n",
        stdout);
}
