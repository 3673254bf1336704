// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The stack side by side with what a C++ user would pick instead: a reserved
// std::vector<int32_t>, with std::find in place of search. Each benchmark is
// written once and run on both sides. printStack is timed beside the printf
// loop that writes the same bytes.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <new>
#include <vector>

#include "boundedstack/stack.h"
#include "boundedstack/stack_ptr.h"

namespace {

using boundedstack::Stack;
using boundedstack::StackPtr;

class StackSide {
 public:
  explicit StackSide(std::int32_t capacity)
      : stack_(boundedstack::makeStack(capacity)) {
    if (stack_ == nullptr) {
      throw std::bad_alloc();
    }
  }
  void push(std::int32_t value) { boundedstack::push(stack_.get(), value); }
  void pop() { boundedstack::pop(stack_.get()); }
  std::int32_t peek() const { return boundedstack::peek(stack_.get()); }
  std::int32_t search(std::int32_t value) const {
    return boundedstack::search(stack_.get(), value);
  }

 private:
  StackPtr stack_;
};

class VectorSide {
 public:
  explicit VectorSide(std::int32_t capacity) {
    values_.reserve(static_cast<std::size_t>(capacity));
  }

  void push(std::int32_t value) { values_.push_back(value); }
  void pop() { values_.pop_back(); }
  std::int32_t peek() const { return values_.back(); }
  std::int32_t search(std::int32_t value) const {
    return std::find(values_.begin(), values_.end(), value) != values_.end()
               ? value
               : -1;
  }

 private:
  std::vector<std::int32_t> values_;
};

// Pushes 0 to n-1, bottom first.
template <typename Side>
void fill(Side& side, std::int32_t n) {
  for (std::int32_t i = 0; i < n; ++i) {
    side.push(i);
  }
}

std::int32_t sizeOf(const benchmark::State& state) {
  return static_cast<std::int32_t>(state.range(0));
}

template <typename Side>
void BM_PushPop(benchmark::State& state) {
  const std::int32_t n = sizeOf(state);
  Side side(n);
  for (auto _ : state) {
    fill(side, n);
    for (std::int32_t i = 0; i < n; ++i) {
      side.pop();
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * n);
}

template <typename Side>
void BM_PeekFull(benchmark::State& state) {
  const std::int32_t n = sizeOf(state);
  Side side(n);
  fill(side, n);
  for (auto _ : state) {
    benchmark::DoNotOptimize(side.peek());
  }
  state.SetItemsProcessed(state.iterations());
}

// Searches a full side for `value`; the items are the values compared.
template <typename Side>
void searchFor(benchmark::State& state, std::int32_t value,
               std::int64_t compared) {
  const std::int32_t n = sizeOf(state);
  Side side(n);
  fill(side, n);
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(side.search(value));
  }
  state.SetItemsProcessed(state.iterations() * compared);
}

template <typename Side>
void BM_SearchMissing(benchmark::State& state) {
  searchFor<Side>(state, sizeOf(state), sizeOf(state));
}

template <typename Side>
void BM_SearchBottom(benchmark::State& state) {
  searchFor<Side>(state, 0, 1);
}

// Spread over the whole range, so that most values take 9 to 11 characters;
// the extremes are among them.
std::int32_t mixedValue(std::int32_t i) {
  if (i % 64 == 0) {
    return i % 128 == 0 ? INT32_MIN : INT32_MAX;
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(i) * 2654435761U);
}

// Sends standard output to /dev/null while it lives. The benchmark's own
// report is written between the timed runs, so it still goes where standard
// output went.
class OutputToDevNull {
 public:
  OutputToDevNull() : saved_(dup(STDOUT_FILENO)) {
    std::fflush(stdout);
    const int devNull = open("/dev/null", O_WRONLY);
    redirected_ = saved_ >= 0 && devNull >= 0 &&
                  dup2(devNull, STDOUT_FILENO) == STDOUT_FILENO;
    if (devNull >= 0) {
      close(devNull);
    }
  }
  OutputToDevNull(const OutputToDevNull&) = delete;
  OutputToDevNull& operator=(const OutputToDevNull&) = delete;
  ~OutputToDevNull() {
    std::fflush(stdout);
    if (saved_ >= 0) {
      dup2(saved_, STDOUT_FILENO);
      close(saved_);
    }
  }

  bool redirected() const { return redirected_; }

 private:
  int saved_;
  bool redirected_ = false;
};

// What printStack replaced: one printf per value.
void printfLoop(const Stack* stack) {
  for (std::int32_t i = 0; i < stack->size; ++i) {
    std::printf("%" PRId32 " ", stack->items[i]);
  }
  std::printf("\n");
}

template <void (*print)(const Stack*)>
void BM_Print(benchmark::State& state) {
  const std::int32_t n = sizeOf(state);
  const StackPtr stack = boundedstack::makeStack(n);
  if (stack == nullptr) {
    state.SkipWithError("createStack failed");
    return;
  }
  for (std::int32_t i = 0; i < n; ++i) {
    push(stack.get(), mixedValue(i));
  }
  const OutputToDevNull devNull;
  if (!devNull.redirected()) {
    state.SkipWithError("cannot send standard output to /dev/null");
    return;
  }
  for (auto _ : state) {
    print(stack.get());
  }
  state.SetItemsProcessed(state.iterations() * n);
}

// Each benchmark beside its alternative, size by size, so that the two are
// timed moments apart and a ratio read off one run compares like with like
// on a machine whose speed drifts.
void registerPairs() {
  using Benchmark = void (*)(benchmark::State&);
  struct Pair {
    const char* stack;
    Benchmark stackSide;
    const char* alternative;
    Benchmark alternativeSide;
  };
  const Pair pairs[] = {
      {"BM_PushPop<StackSide>", BM_PushPop<StackSide>, "BM_PushPop<VectorSide>",
       BM_PushPop<VectorSide>},
      {"BM_PeekFull<StackSide>", BM_PeekFull<StackSide>,
       "BM_PeekFull<VectorSide>", BM_PeekFull<VectorSide>},
      {"BM_SearchMissing<StackSide>", BM_SearchMissing<StackSide>,
       "BM_SearchMissing<VectorSide>", BM_SearchMissing<VectorSide>},
      {"BM_SearchBottom<StackSide>", BM_SearchBottom<StackSide>,
       "BM_SearchBottom<VectorSide>", BM_SearchBottom<VectorSide>},
      {"BM_Print<printStack>", BM_Print<boundedstack::printStack>,
       "BM_Print<printfLoop>", BM_Print<printfLoop>},
  };
  for (const Pair& pair : pairs) {
    for (const std::int64_t n : {8, 1024, 1 << 20}) {
      benchmark::RegisterBenchmark(pair.stack, pair.stackSide)->Arg(n);
      benchmark::RegisterBenchmark(pair.alternative, pair.alternativeSide)
          ->Arg(n);
    }
  }
}

// Unless the command line says otherwise, each benchmark is timed in nine
// short repetitions, shuffled among all the others, and reported by its
// median: a ratio read off one run then holds on a machine whose speed
// drifts from one second to the next.
std::vector<char*> withDefaults(int argc, char** argv) {
  static char repetitions[] = "--benchmark_repetitions=9";
  static char minTime[] = "--benchmark_min_time=0.05";
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  static char aggregates[] = "--benchmark_report_aggregates_only=true";
  std::vector<char*> args{argv[0], repetitions, minTime, interleave,
                          aggregates};
  // One at a time: GCC 12 with LTO takes a range insert here for an
  // overflow (-Wstringop-overflow).
  for (int i = 1; i < argc; ++i) {
    args.push_back(argv[i]);
  }
  args.push_back(nullptr);
  return args;
}

}  // namespace

int main(int argc, char** argv) {
  registerPairs();
  std::vector<char*> args = withDefaults(argc, argv);
  int count = static_cast<int>(args.size()) - 1;
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
