// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// Recorded histories of the shared stack, each checked for a
// linearization: an order of its calls, one at a time, that keeps every
// call that returned before another began ahead of it, in which a
// sequential stack gives every answer that the calls got.
//
// Each history is a round: the stack starts with a few values, then four
// threads, released together, make three calls each (push, pop or peek, at
// random, every value pushed unique), and record when each call began and
// when it returned on one shared clock. The capacity is above every push
// of a round, so that no push is refused. The search tries every order
// that real time allows; twelve calls take it microseconds.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "boundedstack/concurrent_stack.h"

namespace {

using boundedstack::ConcurrentSlot;
using boundedstack::ConcurrentStack;
using Clock = std::chrono::steady_clock;

#ifdef BOUNDEDSTACK_TEST_UNDER_EMULATOR
constexpr auto kDeadline = std::chrono::milliseconds(400);
constexpr int kRounds = 5000;
#else
constexpr auto kDeadline = std::chrono::milliseconds(1500);
constexpr int kRounds = 60000;
#endif
constexpr int kThreads = 4;
constexpr int kCalls = 3;
constexpr std::int32_t kCapacity = 16;

enum class Kind { kPush, kPop, kPeek };

struct Call {
  Kind kind;
  std::int32_t value;  // pushed, or answered
  bool done;
  std::uint64_t began;
  std::uint64_t returned;
};

std::string describe(const std::vector<std::int32_t>& start,
                     const std::vector<Call>& calls) {
  std::ostringstream text;
  text << "start (bottom first):";
  for (const std::int32_t value : start) {
    text << ' ' << value;
  }
  for (const Call& call : calls) {
    text << "\n  [" << call.began << ", " << call.returned << "] "
         << (call.kind == Kind::kPush  ? "push "
             : call.kind == Kind::kPop ? "pop "
                                       : "peek ")
         << call.value << (call.done ? "" : " refused");
  }
  return text.str();
}

// Whether the calls not yet in `placed` (a bit each) can follow, in some
// order real time allows, from `stack`.
bool linearizable(const std::vector<Call>& calls, std::uint32_t placed,
                  std::vector<std::int32_t>* stack) {
  const auto all = static_cast<std::uint32_t>((1U << calls.size()) - 1);
  if (placed == all) {
    return true;
  }
  // A call can come next if no other call left returned before it began.
  std::uint64_t firstReturn = UINT64_MAX;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if ((placed >> i & 1U) == 0 && calls[i].returned < firstReturn) {
      firstReturn = calls[i].returned;
    }
  }
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const Call& call = calls[i];
    if ((placed >> i & 1U) != 0 || call.began > firstReturn) {
      continue;
    }
    const std::uint32_t now = placed | 1U << i;
    if (call.kind == Kind::kPush) {
      if (!call.done) {
        continue;  // the capacity leaves room for every push
      }
      stack->push_back(call.value);
      const bool works = linearizable(calls, now, stack);
      stack->pop_back();
      if (works) {
        return true;
      }
    } else if (!call.done) {
      if (stack->empty() && linearizable(calls, now, stack)) {
        return true;
      }
    } else if (!stack->empty() && stack->back() == call.value) {
      if (call.kind == Kind::kPeek) {
        if (linearizable(calls, now, stack)) {
          return true;
        }
      } else {
        stack->pop_back();
        const bool works = linearizable(calls, now, stack);
        stack->push_back(call.value);
        if (works) {
          return true;
        }
      }
    }
  }
  return false;
}

TEST(Linearizability, RecordedHistories) {
  ConcurrentSlot slots[kCapacity] = {};
  ConcurrentStack stack = boundedstack::concurrentStackOver(slots, kCapacity);
  std::atomic<std::uint64_t> clock{0};
  std::vector<std::vector<Call>> calls(kThreads, std::vector<Call>(kCalls));
  // The round each thread is to run, and how many have finished it.
  std::atomic<int> round{-1};
  std::atomic<int> finished{0};
  std::vector<std::thread> threads;
  threads.reserve(kThreads);
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&, thread] {
      std::uint32_t random =
          static_cast<std::uint32_t>(thread) * 2654435761U | 1;
      for (int mine = 0;; ++mine) {
        int now = 0;
        while ((now = round.load(std::memory_order_acquire)) < mine) {
          if (now == -2) {
            return;
          }
          std::this_thread::yield();
        }
        if (now == -2) {
          return;
        }
        for (int i = 0; i < kCalls; ++i) {
          random ^= random << 13;
          random ^= random >> 17;
          random ^= random << 5;
          Call& call = calls[static_cast<std::size_t>(thread)]
                            [static_cast<std::size_t>(i)];
          call.kind = static_cast<Kind>(random % 3);
          call.value = 1000 * (thread + 1) + i;
          call.began = clock.fetch_add(1);
          switch (call.kind) {
            case Kind::kPush:
              call.done = tryPush(&stack, call.value);
              break;
            case Kind::kPop:
              call.done = tryPop(&stack, &call.value);
              break;
            case Kind::kPeek:
              call.done = tryPeek(&stack, &call.value);
              break;
          }
          call.returned = clock.fetch_add(1);
        }
        finished.fetch_add(1, std::memory_order_acq_rel);
      }
    });
  }
  const Clock::time_point deadline = Clock::now() + kDeadline;
  int failures = 0;
  int rounds = 0;
  for (; rounds < kRounds && Clock::now() < deadline && failures < 3;
       ++rounds) {
    // A few values to start with.
    std::vector<std::int32_t> start;
    std::int32_t out = 0;
    for (int left = kCapacity + 1; left > 0 && tryPop(&stack, &out); --left) {
    }
    for (int i = 0; i < rounds % 3; ++i) {
      if (!tryPush(&stack, i + 1)) {
        ++failures;
        ADD_FAILURE() << "round " << rounds << ": a push refused with room";
      }
      start.push_back(i + 1);
    }
    finished.store(0);
    round.store(rounds, std::memory_order_release);
    while (finished.load(std::memory_order_acquire) < kThreads) {
      std::this_thread::yield();
    }
    std::vector<Call> history;
    for (const std::vector<Call>& mine : calls) {
      history.insert(history.end(), mine.begin(), mine.end());
    }
    if (!linearizable(history, 0, &start)) {
      ++failures;
      ADD_FAILURE() << "round " << rounds << " has no linearization:\n"
                    << describe(start, history);
    }
  }
  round.store(-2);
  for (std::thread& thread : threads) {
    thread.join();
  }
  std::printf("%d histories of %d calls checked\n", rounds, kThreads * kCalls);
}

}  // namespace
