// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The first long search of a process, which pays for the library's choice
// of path (CPUID, each a trap under a hypervisor), beside the first
// std::find over the same values: prints the two times in nanoseconds, one
// line. bench/measure.sh runs it many times and reports the medians.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "boundedstack/stack.h"

int main() {
  constexpr std::int32_t kCount = 1024;
  std::vector<std::int32_t> items(kCount);
  boundedstack::Stack stack = boundedstack::stackOver(items.data(), kCount);
  for (std::int32_t i = 0; i < kCount; ++i) {
    push(&stack, i);
  }
  const std::vector<std::int32_t> copy(items);
  using Clock = std::chrono::steady_clock;
  // The clock's own first call is not the search's.
  Clock::now();
  const Clock::time_point beforeSearch = Clock::now();
  const std::int32_t found = search(&stack, kCount);
  const Clock::time_point afterSearch = Clock::now();
  const bool inCopy = std::find(copy.begin(), copy.end(), kCount) != copy.end();
  const Clock::time_point afterFind = Clock::now();
  using Ns = std::chrono::nanoseconds;
  std::printf(
      "%lld %lld\n",
      static_cast<long long>(
          std::chrono::duration_cast<Ns>(afterSearch - beforeSearch).count()),
      static_cast<long long>(
          std::chrono::duration_cast<Ns>(afterFind - afterSearch).count()));
  return found == -1 && !inCopy ? 0 : 1;
}
