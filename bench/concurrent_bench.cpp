// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The shared stack beside what a user would take instead for a stack that
// threads share: boost::lockfree::stack of a fixed size, and a std::mutex
// around a std::vector. Each side holds up to 1024 values and starts half
// full; each thread, pinned to a processor of its own, pushes and pops in
// pairs for a while, with nothing or a little work between the two, and
// counts its pairs. It prints first one thread's floor, the pairs a second
// of four atomic read-modify-writes and nothing else, as many as each side
// makes a pair; then, for 1, 2, 4 and 7 threads, the median of its runs of
// each side's pairs per second, and the median of the slowest thread's
// share (its pairs over the mean of all threads'), then the ratios of the
// shared stack to the others. Every figure comes from the same run.
//
//   concurrent-bench [runs] [milliseconds a run]

#include <algorithm>
#include <atomic>
#include <boost/lockfree/stack.hpp>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "boundedstack/concurrent_stack.h"

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

namespace {

constexpr std::int32_t kCapacity = 1024;

class SharedStackSide {
 public:
  static constexpr const char* kName = "boundedstack::ConcurrentStack";
  SharedStackSide() : stack_(boundedstack::makeConcurrentStack(kCapacity)) {
    if (stack_ == nullptr) {
      std::abort();
    }
  }
  bool push(std::int32_t value) { return tryPush(stack_, value); }
  bool pop(std::int32_t* out) { return tryPop(stack_, out); }

 private:
  boundedstack::ConcurrentStackPtr stack_;
};

class BoostSide {
 public:
  static constexpr const char* kName = "boost::lockfree::stack, fixed size";
  bool push(std::int32_t value) { return stack_.bounded_push(value); }
  bool pop(std::int32_t* out) { return stack_.pop(*out); }

 private:
  boost::lockfree::stack<std::int32_t, boost::lockfree::capacity<kCapacity>>
      stack_;
};

class MutexSide {
 public:
  static constexpr const char* kName = "std::mutex around a std::vector";
  MutexSide() { values_.reserve(kCapacity); }
  bool push(std::int32_t value) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (values_.size() == static_cast<std::size_t>(kCapacity)) {
      return false;
    }
    values_.push_back(value);
    return true;
  }
  bool pop(std::int32_t* out) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (values_.empty()) {
      return false;
    }
    *out = values_.back();
    values_.pop_back();
    return true;
  }

 private:
  std::mutex mutex_;
  std::vector<std::int32_t> values_;
};

// Pins the calling thread to the `k`-th processor it may run on.
void pinTo(int k) {
#ifdef __linux__
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) {
    return;
  }
  int wanted = k % CPU_COUNT(&allowed);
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
#endif
}

// About 50 ns of a thread's own work, a chain that no compiler can fold
// into fewer steps (as it can a chain of multiply-adds).
std::uint32_t work(std::uint32_t seed) {
  for (int i = 0; i < 24; ++i) {
    seed ^= seed >> 7;
    seed *= 0x9e3779b1U;
  }
  return seed;
}

struct Result {
  double pairsPerSecond;
  double slowestShare;
};

template <typename Side>
Result runOnce(int threads, bool withWork, std::chrono::milliseconds length) {
  Side side;
  for (std::int32_t i = 0; i < kCapacity / 2; ++i) {
    side.push(i);
  }
  std::atomic<int> ready{0};
  std::atomic<bool> stop{false};
  std::vector<std::uint64_t> pairs(static_cast<std::size_t>(threads));
  std::atomic<std::uint32_t> sink{0};
  std::vector<std::thread> running;
  running.reserve(static_cast<std::size_t>(threads));
  for (int thread = 0; thread < threads; ++thread) {
    running.emplace_back([&, thread] {
      pinTo(thread);
      ready.fetch_add(1);
      while (ready.load() < threads + 1) {
      }
      std::uint64_t mine = 0;
      std::uint32_t seed = static_cast<std::uint32_t>(thread);
      std::int32_t value = thread;
      while (!stop.load(std::memory_order_relaxed)) {
        for (int i = 0; i < 64; ++i) {
          side.push(value);
          if (withWork) {
            seed = work(seed);
          }
          side.pop(&value);
          if (withWork) {
            seed = work(seed);
          }
        }
        mine += 64;
      }
      pairs[static_cast<std::size_t>(thread)] = mine;
      sink.fetch_add(seed);
    });
  }
  while (ready.load() < threads) {
  }
  const auto start = std::chrono::steady_clock::now();
  ready.fetch_add(1);
  std::this_thread::sleep_for(length);
  stop.store(true);
  for (std::thread& t : running) {
    t.join();
  }
  const std::chrono::duration<double> took =
      std::chrono::steady_clock::now() - start;
  std::uint64_t total = 0;
  for (const std::uint64_t mine : pairs) {
    total += mine;
  }
  const double mean = static_cast<double>(total) / threads;
  const double slowest =
      static_cast<double>(*std::min_element(pairs.begin(), pairs.end()));
  return Result{static_cast<double>(total) / took.count(), slowest / mean};
}

// The median of some runs' figures (the upper of the middle two for an
// even count).
double middle(std::vector<double> figures) {
  std::sort(figures.begin(), figures.end());
  return figures[figures.size() / 2];
}

// One thread's floor for a pair where each operation makes two atomic
// read-modify-writes, as the shared stack, boost's stack and the mutex all
// do: four compare-and-swaps in a row on two words in lines of their own,
// as a pair's four on two heads, and nothing else. The median of the runs'
// pairs per second.
double floorPairsPerSecond(int runs, std::chrono::milliseconds length) {
  struct alignas(64) Word {
    std::atomic<std::uint64_t> bits{0};
  };
  static Word words[2];
  const auto swap = [](Word& word) {
    std::uint64_t seen = word.bits.load(std::memory_order_relaxed);
    while (!word.bits.compare_exchange_weak(
        seen, seen + 1, std::memory_order_acq_rel, std::memory_order_relaxed)) {
    }
  };
  std::vector<double> rates;
  for (int run = 0; run < runs; ++run) {
    std::uint64_t pairs = 0;
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + length;
    while (std::chrono::steady_clock::now() < end) {
      for (int i = 0; i < 1024; ++i) {
        swap(words[0]);
        swap(words[1]);
        swap(words[1]);
        swap(words[0]);
      }
      pairs += 1024;
    }
    const std::chrono::duration<double> took =
        std::chrono::steady_clock::now() - start;
    rates.push_back(static_cast<double>(pairs) / took.count());
  }
  return middle(rates);
}

// The median of the runs' pairs per second, and apart from it the median
// of their slowest shares: each run's share is its own luck of the draw,
// and the run of the median rate is no likelier than another to show it.
template <typename Side>
Result median(int threads, bool withWork, int runs,
              std::chrono::milliseconds length) {
  std::vector<double> rates;
  std::vector<double> shares;
  for (int run = 0; run < runs; ++run) {
    const Result result = runOnce<Side>(threads, withWork, length);
    rates.push_back(result.pairsPerSecond);
    shares.push_back(result.slowestShare);
  }
  return Result{middle(rates), middle(shares)};
}

}  // namespace

int main(int argc, char** argv) {
  const int runs =
      argc > 1 ? static_cast<int>(std::strtol(argv[1], nullptr, 10)) : 7;
  const std::chrono::milliseconds length(
      argc > 2 ? std::strtol(argv[2], nullptr, 10) : 200);
  if (runs < 1 || length.count() < 1) {
    std::fputs("usage: concurrent-bench [runs] [milliseconds a run]\n", stderr);
    return 2;
  }
  // On a thread of its own, which it may pin as the others are pinned.
  double floorRate = 0;
  std::thread([&] {
    pinTo(0);
    floorRate = floorPairsPerSecond(runs, length);
  }).join();
  std::printf(
      "one thread's floor, four compare-and-swaps a pair and nothing else: "
      "%.1f M pairs per second\n\n",
      floorRate / 1e6);
  const int counts[] = {1, 2, 4, 7};
  std::printf(
      "push+pop pairs per second (millions), median of %d runs of %d ms, "
      "capacity %d half full; in brackets the median of the slowest thread's "
      "share of the mean\n",
      runs, static_cast<int>(length.count()), kCapacity);
  for (const bool withWork : {false, true}) {
    std::printf("\n%s\n",
                withWork
                    ? "with about 50 ns of work after each push and each pop"
                    : "with no work between operations");
    std::printf("| design | 1 thread | 2 | 4 | 7 |\n|---|---|---|---|---|\n");
    Result shared[4];
    Result boost[4];
    Result mutex[4];
    for (int i = 0; i < 4; ++i) {
      shared[i] = median<SharedStackSide>(counts[i], withWork, runs, length);
      boost[i] = median<BoostSide>(counts[i], withWork, runs, length);
      mutex[i] = median<MutexSide>(counts[i], withWork, runs, length);
    }
    const auto row = [&](const char* name, const Result* results) {
      std::printf("| %s |", name);
      for (int i = 0; i < 4; ++i) {
        std::printf(" %.1f M (%.2f) |", results[i].pairsPerSecond / 1e6,
                    results[i].slowestShare);
      }
      std::printf("\n");
    };
    row(SharedStackSide::kName, shared);
    row(BoostSide::kName, boost);
    row(MutexSide::kName, mutex);
    const auto ratios = [&](const char* name, const Result* other) {
      std::printf("| shared stack / %s |", name);
      for (int i = 0; i < 4; ++i) {
        std::printf(" %.2fx |",
                    shared[i].pairsPerSecond / other[i].pairsPerSecond);
      }
      std::printf("\n");
    };
    ratios("boost", boost);
    ratios("mutex", mutex);
  }
  return 0;
}
