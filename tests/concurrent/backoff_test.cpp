// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The seed of the random waits after a lost race (src/concurrent/backoff.h).
// A wait draws its length from the low bits, so the seeds must differ
// there wherever the waits must differ: between threads, whose frames lie
// a stack's size apart and so differ only high up, and between one
// thread's calls, whose frames are the same and whose salts (the tags of
// the heads they lost at) differ by a few. Where they did not, a thread
// whose waits fell badly against the others' stayed behind for good.

#include "concurrent/backoff.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace {

using boundedstack::concurrent::backoffSeed;

// The first wait is at most 64 pauses: it draws from 6 low bits. Bit 0
// of a seed is always set, so the six above it are the ones compared.
constexpr std::uint32_t kSixBits = 63;
constexpr std::uintptr_t kFrame = 0x3a5c41e0;
// glibc's default thread stack and its guard page.
constexpr std::uintptr_t kStackApart = (8U << 20) + 4096;

std::uint32_t lowBits(std::uintptr_t frame, std::uint32_t salt) {
  return (backoffSeed(frame, salt) >> 1) & kSixBits;
}

TEST(BackoffSeedTest, ThreadsLosingTheSameRaceDrawApart) {
  std::set<std::uint32_t> drawn;
  for (std::uintptr_t thread = 0; thread < 8; ++thread) {
    drawn.insert(lowBits(kFrame + thread * kStackApart, 1000));
  }
  EXPECT_GE(drawn.size(), 6U);
}

TEST(BackoffSeedTest, OneThreadsCallsDrawApart) {
  std::set<std::uint32_t> drawn;
  for (std::uint32_t tag = 1000; tag < 1064; ++tag) {
    drawn.insert(lowBits(kFrame, tag));
  }
  EXPECT_GE(drawn.size(), 32U);
}

TEST(BackoffSeedTest, NeverZero) {
  // xorshift keeps a zero state at zero: every wait would be one pause.
  for (const std::uintptr_t frame : {std::uintptr_t{0}, kFrame}) {
    for (const std::uint32_t salt : {0U, 1U, 0xffffffffU}) {
      EXPECT_NE(0U, backoffSeed(frame, salt)) << frame << " " << salt;
    }
  }
}

}  // namespace
