// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The shared stack under threads, more of them than cores included: every
// value pushed comes out exactly once, and nothing else does.
//
// Tokens: each thread pushes tokens of its own, in order, and pops and
// peeks at random, on a stack small enough to be full and empty often, so
// that slots are reused while other threads hold them in their reads (the
// ABA case). A lost, doubled or stale token shows in the count.
// A pool of ids: the stack starts with every id; each thread takes one,
// marks it as its own, writes and reads the id's record with plain
// (non-atomic) accesses, and gives it back. Two threads holding one id, or
// an id lost, show at once; a pop that does not acquire what the push
// released shows to ThreadSanitizer as a race on the record.
//
// Each case runs a fixed number of operations per thread, or until its
// deadline, whichever comes first: a broken stack must fail, not hang.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "boundedstack/concurrent_stack.h"

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <time.h>
#endif

namespace {

using boundedstack::ConcurrentStack;
using boundedstack::ConcurrentStackPtr;
using Clock = std::chrono::steady_clock;

#ifdef BOUNDEDSTACK_TEST_UNDER_EMULATOR
constexpr auto kDeadline = std::chrono::milliseconds(150);
constexpr std::int32_t kOperations = 20000;
#else
constexpr auto kDeadline = std::chrono::milliseconds(600);
constexpr std::int32_t kOperations = 300000;
#endif

// A small random number generator of each thread's own.
class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed * 2654435761U | 1) {}
  std::uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }

 private:
  std::uint32_t state_;
};

// Keeps the calling thread to the `k`-th of the first `cores` processors
// the process may run on, where the system lets a test say so (Linux):
// with more threads than processors, a thread is often stopped in the
// middle of a call while the others change the stack many times over,
// which is when a short tag comes round again.
void keepToCore(int k, int cores) {
#ifdef __linux__
  cpu_set_t allowed;
  if (cores == 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0) {
    return;
  }
  int wanted = k % std::min(cores, CPU_COUNT(&allowed));
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &allowed) && wanted-- == 0) {
      cpu_set_t one;
      CPU_ZERO(&one);
      CPU_SET(cpu, &one);
      pthread_setaffinity_np(pthread_self(), sizeof one, &one);
      return;
    }
  }
#else
  static_cast<void>(k);
  static_cast<void>(cores);
#endif
}

// Under qemu-user the stalls below crash the emulator (a guest SIGSEGV
// after the first signal, in qemu 7.2), so they are left out there: in the
// cross builds, and where QEMU_CPU says that qemu runs this program.
#if defined(__linux__) && !defined(BOUNDEDSTACK_TEST_UNDER_EMULATOR)
#define BOUNDEDSTACK_TEST_STALLS 1
#endif

#ifdef BOUNDEDSTACK_TEST_STALLS
// Stops the threads in the middle of their calls, where the system lets a
// test do so: a signal to each in turn, every few tens of microseconds,
// whose handler spins for a while. A stopped thread comes back to a stack
// that the others changed hundreds of times, as a preempted one does, but
// far more often than preemption would: which is when a short tag comes
// round again, or a stale read is taken for a fresh one.
constexpr long kStallNanoseconds = 20000;
constexpr long kBetweenStallsNanoseconds = 30000;

long nanosecondsSince(const timespec& start) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (now.tv_sec - start.tv_sec) * 1000000000L +
         (now.tv_nsec - start.tv_nsec);
}

extern "C" void stall(int /*signal*/) {
  timespec start{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  while (nanosecondsSince(start) < kStallNanoseconds) {
  }
}

// Sends the stalling signal to `threads` in turn until `stop`.
void stallInTurn(const std::vector<pthread_t>& threads,
                 const std::atomic<bool>& stop) {
  struct sigaction action {};
  action.sa_handler = stall;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(SIGUSR1, &action, nullptr);
  for (std::size_t turn = 0; !stop.load(); ++turn) {
    pthread_kill(threads[turn % threads.size()], SIGUSR1);
    const timespec pause{0, kBetweenStallsNanoseconds};
    nanosleep(&pause, nullptr);
  }
}
#endif

// Starts `threads` threads of `work(thread, deadline)` together, on
// `cores` processors (0: wherever the system puts them), stopping them
// now and then where the system allows it, and joins them.
template <typename Work>
void runTogether(int threads, int cores, Work work) {
  std::atomic<int> ready{0};
  std::atomic<int> finished{0};
  std::atomic<bool> stalled{false};
  std::vector<std::thread> running;
  running.reserve(static_cast<std::size_t>(threads));
  for (int thread = 0; thread < threads; ++thread) {
    running.emplace_back([&, thread] {
      keepToCore(thread, cores);
      ready.fetch_add(1);
      while (ready.load() < threads) {
        std::this_thread::yield();
      }
      work(thread, Clock::now() + kDeadline);
      finished.fetch_add(1);
      // No thread ends while it may still be signalled.
      while (!stalled.load()) {
        std::this_thread::yield();
      }
    });
  }
#ifdef BOUNDEDSTACK_TEST_STALLS
  std::vector<pthread_t> handles;
  handles.reserve(running.size());
  for (std::thread& t : running) {
    handles.push_back(t.native_handle());
  }
  std::atomic<bool> stop{false};
  std::thread staller([&] {
    if (std::getenv("QEMU_CPU") == nullptr) {
      stallInTurn(handles, stop);
    }
  });
  // The threads are signalled until they are all done, and joined after.
  while (finished.load() < threads) {
    std::this_thread::yield();
  }
  stop.store(true);
  staller.join();
#endif
  stalled.store(true);
  for (std::thread& t : running) {
    t.join();
  }
}

struct StressCase {
  int threads;
  int cores;  // 0: as many as the system gives
  std::int32_t capacity;
};

void PrintTo(const StressCase& c, std::ostream* os) {
  *os << c.threads << " threads on " << c.cores << " cores, capacity "
      << c.capacity;
}

std::string caseName(const ::testing::TestParamInfo<StressCase>& info) {
  return std::to_string(info.param.threads) + "ThreadsOn" +
         (info.param.cores == 0 ? std::string("AnyCores")
                                : std::to_string(info.param.cores) + "Cores");
}

constexpr StressCase kCases[] = {
    {2, 0, 4}, {7, 0, 16}, {14, 0, 16}, {14, 2, 4}};

class TokensTest : public ::testing::TestWithParam<StressCase> {};

// A token says whose it is and which of theirs: thread * kOperations + i.
TEST_P(TokensTest, EachComesOutOnce) {
  const StressCase& c = GetParam();
  const ConcurrentStackPtr stack =
      boundedstack::makeConcurrentStack(c.capacity);
  ASSERT_NE(nullptr, stack);
  // How many tokens each thread has started to push: a token peeked must
  // be below it.
  std::vector<std::atomic<std::int32_t>> announced(
      static_cast<std::size_t>(c.threads));
  std::vector<std::vector<std::int32_t>> popped(
      static_cast<std::size_t>(c.threads));
  std::atomic<int> badPeeks{0};
  runTogether(c.threads, c.cores, [&](int thread, Clock::time_point deadline) {
    Random random(static_cast<std::uint32_t>(thread) + 1);
    std::vector<std::int32_t>& mine = popped[static_cast<std::size_t>(thread)];
    mine.reserve(kOperations);
    std::int32_t next = 0;
    for (std::int32_t step = 0; next < kOperations && step < 4 * kOperations;
         ++step) {
      if ((step & 255) == 0 && Clock::now() > deadline) {
        break;
      }
      const std::uint32_t dice = random.next() % 16;
      std::int32_t out = 0;
      if (dice < 8) {
        announced[static_cast<std::size_t>(thread)].store(next + 1);
        if (tryPush(stack, thread * kOperations + next)) {
          ++next;
        }
      } else if (dice < 15) {
        if (tryPop(stack, &out)) {
          mine.push_back(out);
        }
      } else if (tryPeek(stack, &out)) {
        const std::int32_t owner = out / kOperations;
        if (out < 0 || owner >= c.threads ||
            out % kOperations >=
                announced[static_cast<std::size_t>(owner)].load()) {
          badPeeks.fetch_add(1);
        }
      }
    }
    // Pushed: tokens 0 to next - 1.
    announced[static_cast<std::size_t>(thread)].store(next);
  });
  // What is left; a broken stack may hand out more than was pushed, or
  // loop.
  std::int32_t out = 0;
  for (std::int32_t left = c.capacity + 1; left > 0 && tryPop(stack, &out);
       --left) {
    popped[0].push_back(out);
  }
  std::vector<int> seen(static_cast<std::size_t>(c.threads) * kOperations, 0);
  int strangers = 0;
  for (const std::vector<std::int32_t>& mine : popped) {
    for (const std::int32_t token : mine) {
      if (token < 0 || static_cast<std::size_t>(token) >= seen.size()) {
        ++strangers;
      } else {
        ++seen[static_cast<std::size_t>(token)];
      }
    }
  }
  int lost = 0;
  int doubled = 0;
  std::int64_t pushed = 0;
  for (int thread = 0; thread < c.threads; ++thread) {
    const std::int32_t count =
        announced[static_cast<std::size_t>(thread)].load();
    pushed += count;
    for (std::int32_t i = 0; i < kOperations; ++i) {
      const int times = seen[static_cast<std::size_t>(thread) * kOperations +
                             static_cast<std::size_t>(i)];
      if (i < count) {
        lost += times == 0 ? 1 : 0;
        doubled += times > 1 ? 1 : 0;
      } else {
        strangers += times;
      }
    }
  }
  EXPECT_EQ(0, lost) << "of " << pushed << " tokens pushed";
  EXPECT_EQ(0, doubled) << "of " << pushed << " tokens pushed";
  EXPECT_EQ(0, strangers) << "tokens popped that were never pushed";
  EXPECT_EQ(0, badPeeks.load()) << "tokens peeked that were not pushed yet";
}

INSTANTIATE_TEST_SUITE_P(Threads, TokensTest, ::testing::ValuesIn(kCases),
                         caseName);

class IdPoolTest : public ::testing::TestWithParam<StressCase> {};

// An id's record, which only the thread that holds the id touches.
struct Record {
  std::int32_t holder;
  std::int32_t uses;
};

TEST_P(IdPoolTest, EachIdHeldByOneThreadAtATime) {
  const StressCase& c = GetParam();
  const std::int32_t ids = c.capacity;
  const ConcurrentStackPtr stack = boundedstack::makeConcurrentStack(ids);
  ASSERT_NE(nullptr, stack);
  for (std::int32_t id = 0; id < ids; ++id) {
    ASSERT_TRUE(tryPush(stack, id));
  }
  std::vector<Record> records(static_cast<std::size_t>(ids), Record{-1, 0});
  std::vector<std::atomic<int>> holders(static_cast<std::size_t>(ids));
  std::atomic<int> strangers{0};
  std::atomic<int> shared{0};
  std::atomic<int> refusedBack{0};
  std::atomic<std::int64_t> uses{0};
  runTogether(c.threads, c.cores, [&](int thread, Clock::time_point deadline) {
    std::int64_t mine = 0;
    for (std::int32_t step = 0; step < kOperations; ++step) {
      if ((step & 255) == 0 && Clock::now() > deadline) {
        break;
      }
      std::int32_t id = -1;
      if (!tryPop(stack, &id)) {
        continue;
      }
      if (id < 0 || id >= ids) {
        strangers.fetch_add(1);
        continue;
      }
      const auto at = static_cast<std::size_t>(id);
      if (holders[at].fetch_add(1, std::memory_order_relaxed) != 0) {
        shared.fetch_add(1);
      }
      Record& record = records[at];
      record.holder = thread;
      ++record.uses;
      if (record.holder != thread) {
        shared.fetch_add(1);
      }
      ++mine;
      holders[at].fetch_sub(1, std::memory_order_relaxed);
      // Every id out of the stack has its slot free: a push of one cannot
      // be refused.
      if (!tryPush(stack, id)) {
        refusedBack.fetch_add(1);
      }
    }
    uses.fetch_add(mine);
  });
  std::vector<int> seen(static_cast<std::size_t>(ids), 0);
  std::int32_t id = 0;
  for (std::int32_t left = ids + 1; left > 0 && tryPop(stack, &id); --left) {
    if (id < 0 || id >= ids) {
      strangers.fetch_add(1);
    } else {
      ++seen[static_cast<std::size_t>(id)];
    }
  }
  std::int64_t counted = 0;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(1, seen[i]) << "id " << i << " in the stack at the end";
    counted += records[i].uses;
  }
  EXPECT_EQ(0, strangers.load());
  EXPECT_EQ(0, shared.load()) << "ids held by two threads at once";
  EXPECT_EQ(0, refusedBack.load()) << "ids that could not be given back";
  EXPECT_EQ(uses.load(), counted) << "uses of ids lost from their records";
}

INSTANTIATE_TEST_SUITE_P(Threads, IdPoolTest, ::testing::ValuesIn(kCases),
                         caseName);

}  // namespace
