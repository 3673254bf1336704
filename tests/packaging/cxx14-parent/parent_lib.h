// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

#ifndef PARENT_LIB_H_
#define PARENT_LIB_H_

#include <stdexcept>

// Pushes 1 to `count` on a new stack and prints it; throws when `count` is
// negative. A dynamic exception specification: C++14, removed in C++17.
void printCountingStack(int count) throw(std::invalid_argument);

#endif  // PARENT_LIB_H_
