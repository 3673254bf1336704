// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

#include <cstdio>

#include "parent_lib.h"

int main() {
  printCountingStack(3);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
