// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The library for a sketch: `#include <BoundedStack.h>` gives the stack and
// its operations (boundedstack/stack.h); from C, include
// boundedstack/boundedstack.h. The Arduino IDE finds a library by a header
// at the top of its src/ folder, which this one is.

#ifndef BOUNDEDSTACK_ARDUINO_H_
#define BOUNDEDSTACK_ARDUINO_H_

#include "boundedstack/stack.h"

#endif  // BOUNDEDSTACK_ARDUINO_H_
