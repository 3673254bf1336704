// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// One unit of a mixed program: it asks by search, built as its own flags
// say (with or without vector registers, or the scalar setting).

#include "boundedstack/stack.h"

bool heldBySearch(const boundedstack::Stack* stack, std::int32_t value) {
  return boundedstack::search(stack, value) == value;
}
