// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

#include <cstdio>

int runStackUser();

int main() {
  const int status = runStackUser();
  return std::fflush(stdout) == 0 ? status : 1;
}
