// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// A unit that refuses a push, built with whichever refusal setting its
// include path gives it (.ci/refusals.sh).

#include "boundedstack/stack.h"

void refuseFull(boundedstack::Stack* stack) { push(stack, 1); }
