// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The rest of a program built with BOUNDEDSTACK_REFUSALS=hook: its hook,
// which counts, and a refused pop of its own beside refuse_full.cpp's
// push. Exits 0 when the hook was told of both, in order.

#include "boundedstack/boundedstack.h"
#include "boundedstack/stack.h"

void refuseFull(boundedstack::Stack* stack);

namespace {
boundedstack_refusal told[3];
int count = 0;
}  // namespace

extern "C" void boundedstack_on_refusal(boundedstack_refusal what) {
  if (count < 3) {
    told[count] = what;
  }
  ++count;
}

int main() {
  boundedstack::Stack none = boundedstack::stackOver(nullptr, 0);
  refuseFull(&none);
  pop(&none);
  return count == 2 && told[0] == BOUNDEDSTACK_REFUSED_FULL &&
                 told[1] == BOUNDEDSTACK_REFUSED_EMPTY
             ? 0
             : 1;
}
