// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// What stack-demo's start-up is measured against: a minimal program that
// makes the same three printf calls and nothing else.

#include <cstdio>

int main() {
  std::printf("%d\n", 8);
  std::printf("%d\n", 7);
  std::printf("%d %d \n", 7, 9);
  return 0;
}
