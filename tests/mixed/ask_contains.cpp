// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The other unit of a mixed program: it asks by contains, built as its own
// flags say.

#include "boundedstack/stack.h"

bool heldByContains(const boundedstack::Stack* stack, std::int32_t value) {
  return boundedstack::contains(stack, value);
}
