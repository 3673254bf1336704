// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// Ways of making or releasing a Stack that must not compile: it comes from
// malloc, so `delete` would free it wrongly, and one made by `new` would
// reach deleteStack's free(). Compiled, never run, once with each of
// BOUNDEDSTACK_WRONG_OWNER 1 to 6, each of which must fail, and once without,
// which must compile: the one difference is the wrong owner.

#include <memory>

#include "boundedstack/stack.h"
#include "boundedstack/stack_ptr.h"

int main() {
  boundedstack::Stack* stack = boundedstack::createStack(1);
#if BOUNDEDSTACK_WRONG_OWNER == 1
  delete stack;
#elif BOUNDEDSTACK_WRONG_OWNER == 2
  delete[] stack;
#elif BOUNDEDSTACK_WRONG_OWNER == 3
  const std::unique_ptr<boundedstack::Stack> owner(stack);
#elif BOUNDEDSTACK_WRONG_OWNER == 4
  boundedstack::deleteStack(new boundedstack::Stack{nullptr, 0, 0, -1});
#elif BOUNDEDSTACK_WRONG_OWNER == 5
  boundedstack::deleteStack(new boundedstack::Stack[2]);
#elif BOUNDEDSTACK_WRONG_OWNER == 6
  boundedstack::deleteStack(new boundedstack::Stack());
#else
  const boundedstack::StackPtr owner(stack);
#endif
  return 0;
}
