// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The cold paths of push, pop and peek: the messages a refusal writes to
// standard output.

#include <stdio.h>

#include "boundedstack/stack.h"

namespace boundedstack {
inline namespace v2 {
namespace stack_internal {

void reportFull() { fputs("Stack is full\n", stdout); }

void reportEmpty() { fputs("Stack is empty\n", stdout); }

}  // namespace stack_internal
}  // namespace v2
}  // namespace boundedstack
