// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

#ifndef PARENT_LIB_H_
#define PARENT_LIB_H_

#include <stdexcept>

// Pushes 1 to `count` on a new stack and prints it; throws when `count` is
// negative. Its throw(...) list is valid C++14 and refused by C++17.
void printCountingStack(int count) throw(std::invalid_argument);

#endif  // PARENT_LIB_H_
