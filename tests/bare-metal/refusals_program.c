/* SPDX-FileCopyrightText: 2026 the boundedstack authors */
/* SPDX-License-Identifier: MIT */

/* push, pop and peek, refused and not, on a microcontroller with neither
 * stdio nor a heap, with a library built with BOUNDEDSTACK_REFUSALS=hook:
 * the hook records each refusal, and the exit status says whether every
 * answer and every refusal came as they should, in order. Linked with the
 * library, and, to measure the library against, with array_stack.c, a
 * hand-written stack of the same logic, in place of it. */

#include "boundedstack/boundedstack.h"

BOUNDEDSTACK_DEFINE(samples, 2);

/* Values the compiler cannot know. */
static volatile int32_t inputs[3] = {5, -1, 7};

static boundedstack_refusal told[8];
static int told_count;

void boundedstack_on_refusal(boundedstack_refusal what) {
  if (told_count < 8) {
    told[told_count] = what;
  }
  ++told_count;
}

int main(void) {
  static const boundedstack_refusal expected[4] = {
      BOUNDEDSTACK_REFUSED_EMPTY, BOUNDEDSTACK_REFUSED_EMPTY,
      BOUNDEDSTACK_REFUSED_FULL, BOUNDEDSTACK_REFUSED_EMPTY};
  bool right = true;
  int i;
  boundedstack_pop(&samples);
  right = right && boundedstack_peek(&samples) == -1;
  for (i = 0; i < 3; ++i) {
    boundedstack_push(&samples, inputs[i]);
  }
  right = right && boundedstack_peek(&samples) == inputs[1];
  boundedstack_pop(&samples);
  right = right && boundedstack_peek(&samples) == inputs[0];
  boundedstack_pop(&samples);
  boundedstack_pop(&samples);
  right = right && samples.size == 0 && told_count == 4;
  for (i = 0; i < 4 && i < told_count; ++i) {
    right = right && told[i] == expected[i];
  }
  return right ? 0 : 1;
}
