// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The cold paths of push, pop and peek: what a refusal does, as
// BOUNDEDSTACK_REFUSALS chose when the library was built. Only the stdout
// choice refers to stdio, so that a program of either other choice, linked
// with --gc-sections, carries none of it.

#include "boundedstack/boundedstack.h"
#include "boundedstack/stack.h"

#if !defined(BOUNDEDSTACK_REFUSALS_HOOK) && !defined(BOUNDEDSTACK_REFUSALS_NONE)
#include <stdio.h>
#endif

namespace boundedstack {
inline namespace v2 {
namespace stack_internal {
BOUNDEDSTACK_REFUSALS_BEGIN

#if defined(BOUNDEDSTACK_REFUSALS_HOOK)

void reportFull() { boundedstack_on_refusal(BOUNDEDSTACK_REFUSED_FULL); }

void reportEmpty() { boundedstack_on_refusal(BOUNDEDSTACK_REFUSED_EMPTY); }

#elif defined(BOUNDEDSTACK_REFUSALS_NONE)

void reportFull() {}

void reportEmpty() {}

#else

void reportFull() { fputs("Stack is full\n", stdout); }

void reportEmpty() { fputs("Stack is empty\n", stdout); }

#endif

BOUNDEDSTACK_REFUSALS_END
}  // namespace stack_internal
}  // namespace v2
}  // namespace boundedstack
