// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The stack side by side with what a C++ user would pick instead: the same
// record with push and pop written by hand, a reserved std::vector<int32_t>,
// with std::find in place of search, and on x86-64 the SSE2 loop a user
// would write for search. Each benchmark is written once and run on every
// side. printStack is timed beside the printf loop and the std::to_chars
// loop that write the same bytes, and beside the write of those bytes
// alone, all to one file.

#include <benchmark/benchmark.h>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "boundedstack/stack.h"
#include "boundedstack/stack_ptr.h"

#ifdef BOUNDEDSTACK_BENCH_PATHS
#include "paths/paths.h"
#include "print/formats.h"
#endif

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

// A vector that is a member of the benchmark's side, as a local would be:
// the compiler may keep its pointers in registers for a whole loop.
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

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BOUNDEDSTACK_BENCH_SSE2 1
// What a user would write for search with SSE2, which every x86-64 has: four
// registers a step, then the last few one by one. It is in this file, so
// the compiler may inline it into the loop that times it.
class Sse2LoopSide {
 public:
  explicit Sse2LoopSide(std::int32_t capacity) {
    values_.reserve(static_cast<std::size_t>(capacity));
  }

  void push(std::int32_t value) { values_.push_back(value); }
  std::int32_t search(std::int32_t value) const {
    const std::int32_t* const slots = values_.data();
    const auto count = static_cast<std::int32_t>(values_.size());
    const __m128i wanted = _mm_set1_epi32(value);
    std::int32_t i = 0;
    for (; i + 16 <= count; i += 16) {
      const auto* const block = reinterpret_cast<const __m128i*>(slots + i);
      const __m128i matches = _mm_or_si128(
          _mm_or_si128(_mm_cmpeq_epi32(_mm_loadu_si128(block), wanted),
                       _mm_cmpeq_epi32(_mm_loadu_si128(block + 1), wanted)),
          _mm_or_si128(_mm_cmpeq_epi32(_mm_loadu_si128(block + 2), wanted),
                       _mm_cmpeq_epi32(_mm_loadu_si128(block + 3), wanted)));
      if (_mm_movemask_epi8(matches) != 0) {
        return value;
      }
    }
    for (; i < count; ++i) {
      if (slots[i] == value) {
        return value;
      }
    }
    return -1;
  }

 private:
  std::vector<std::int32_t> values_;
};
#endif

// A vector on the heap, reached through a pointer as the stack is, and as
// any container inside another object is: its pointers live in memory.
class VectorBehindPointerSide {
 public:
  explicit VectorBehindPointerSide(std::int32_t capacity)
      : values_(new std::vector<std::int32_t>()) {
    values_->reserve(static_cast<std::size_t>(capacity));
  }

  void push(std::int32_t value) { values_->push_back(value); }
  void pop() { values_->pop_back(); }

 private:
  std::unique_ptr<std::vector<std::int32_t>> values_;
};

#if defined(__GNUC__) || defined(__clang__)
#define BOUNDEDSTACK_BENCH_NOINLINE __attribute__((noinline))
#else
#define BOUNDEDSTACK_BENCH_NOINLINE
#endif

// The refusal of the record driven by hand: out of line, as the library's
// reportFull and reportEmpty are.
BOUNDEDSTACK_BENCH_NOINLINE void refuseByHand(const char* message) {
  std::fputs(message, stdout);
}

// What a user would write instead of the library: the same four fields
// behind a pointer, with push and pop written here, with the same checks,
// messages and topValue (the top slot's value, or -1 when empty). The
// floor that the stack's inline push and pop are held to.
class ByHandSide {
 public:
  struct Record {
    std::int32_t* items;
    std::int32_t capacity;
    std::int32_t size;
    std::int32_t topValue;
  };

  // The record's address is made known to the rest of the program, as that
  // of any record that more than one function reaches, and as createStack's
  // is: otherwise the compiler sees that no call can change it and keeps
  // its fields in registers for a whole loop, which no shared record gets.
  explicit ByHandSide(std::int32_t capacity)
      : slots_(new std::int32_t[static_cast<std::size_t>(capacity)]),
        record_(new Record{slots_.get(), capacity, 0, -1}) {
    Record* record = record_.get();
    benchmark::DoNotOptimize(record);
  }

  void push(std::int32_t value) {
    Record* const record = record_.get();
    if (record->size == record->capacity) {
      refuseByHand("Stack is full\n");
      return;
    }
    record->items[record->size] = value;
    record->topValue = value;
    ++record->size;
  }
  void pop() {
    Record* const record = record_.get();
    if (record->size == 0) {
      refuseByHand("Stack is empty\n");
      return;
    }
    --record->size;
    record->topValue = record->size > 0 ? record->items[record->size - 1] : -1;
  }

 private:
  std::unique_ptr<std::int32_t[]> slots_;
  std::unique_ptr<Record> record_;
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

// BM_PushPop<StackSide> with the caller's local copy of the record for the
// loops, written back after them: what a hot loop does to keep the record's
// fields in registers.
void BM_PushPopLocalCopy(benchmark::State& state) {
  const std::int32_t n = sizeOf(state);
  const StackPtr stack = boundedstack::makeStack(n);
  if (stack == nullptr) {
    state.SkipWithError("createStack failed");
    return;
  }
  for (auto _ : state) {
    Stack local = *stack;
    for (std::int32_t i = 0; i < n; ++i) {
      push(&local, i);
    }
    for (std::int32_t i = 0; i < n; ++i) {
      pop(&local);
    }
    *stack = local;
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
std::int32_t randomValue(std::int32_t i) {
  if (i % 64 == 0) {
    return i % 128 == 0 ? INT32_MIN : INT32_MAX;
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(i) * 2654435761U);
}

// One or two digits each.
std::int32_t smallValue(std::int32_t i) {
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(i) * 37U) %
                                   100U);
}

// The file on disk that the printing benchmarks write to, made once for the
// process and filled to kBytes, so that every write lands on pages the
// system already has: what is timed is the formatting and the copy into the
// system's cache, not the growth of a file. A benchmark writes from its
// start again whenever it is past half of that.
class ScratchFile {
 public:
  static constexpr long kBytes = 32L << 20;

  static ScratchFile& get() {
    static ScratchFile file;
    return file;
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  std::FILE* stream() const { return file_; }
  bool pastHalf() const { return std::ftell(file_) > kBytes / 2; }
  void restart() const { std::rewind(file_); }

 private:
  ScratchFile() : file_(std::tmpfile()) {
    if (file_ == nullptr) {
      return;
    }
    const std::vector<char> zeros(1 << 20);
    for (long written = 0; written < kBytes; written += 1 << 20) {
      std::fwrite(zeros.data(), 1, zeros.size(), file_);
    }
    std::fflush(file_);
    restart();
  }
  // Closed, and so deleted, when the process ends.
  ~ScratchFile() = default;

  std::FILE* file_;
};

// What printStack replaced: one printf per value.
void printfLoop(const Stack* stack, std::FILE* out) {
  for (std::int32_t i = 0; i < stack->size; ++i) {
    std::fprintf(out, "%" PRId32 " ", stack->items[i]);
  }
  std::fputc('\n', out);
}

// What a user would write for the fastest line the standard library can
// make: std::to_chars into a buffer large enough for the whole line, then one
// fwrite. The buffer is the caller's, made once.
void toCharsLoop(const Stack* stack, std::FILE* out, std::vector<char>& text) {
  const std::size_t longest = static_cast<std::size_t>(stack->size) * 12 + 1;
  if (text.size() < longest) {
    text.resize(longest);
  }
  char* next = text.data();
  char* const end = text.data() + text.size();
  for (std::int32_t i = 0; i < stack->size; ++i) {
    next = std::to_chars(next, end, stack->items[i]).ptr;
    *next++ = ' ';
  }
  *next++ = '\n';
  std::fwrite(text.data(), 1, static_cast<std::size_t>(next - text.data()),
              out);
}

using Values = std::int32_t (*)(std::int32_t);

// A stack of n values from `values` printed to a scratch file with
// `print(stack, file)`.
template <typename Print>
void printFor(benchmark::State& state, Values values, Print print) {
  const std::int32_t n = sizeOf(state);
  const StackPtr stack = boundedstack::makeStack(n);
  const ScratchFile& file = ScratchFile::get();
  if (stack == nullptr || file.stream() == nullptr) {
    state.SkipWithError("no stack or no scratch file");
    return;
  }
  for (std::int32_t i = 0; i < n; ++i) {
    push(stack.get(), values(i));
  }
  file.restart();
  for (auto _ : state) {
    print(stack.get(), file.stream());
    if (file.pastHalf()) {
      state.PauseTiming();
      file.restart();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations() * n);
}

template <Values values>
void BM_PrintStack(benchmark::State& state) {
  printFor(state, values, [](const Stack* stack, std::FILE* out) {
    boundedstack::printStack(stack, out);
  });
}

template <Values values>
void BM_PrintfLoop(benchmark::State& state) {
  printFor(state, values, printfLoop);
}

template <Values values>
void BM_ToCharsLoop(benchmark::State& state) {
  std::vector<char> text;
  printFor(state, values, [&text](const Stack* stack, std::FILE* out) {
    toCharsLoop(stack, out, text);
  });
}

// The floor of every way of printing: the line's bytes, made once, handed
// to the same file with one fwrite.
template <Values values>
void BM_WriteFloor(benchmark::State& state) {
  std::vector<char> text;
  std::size_t bytes = 0;
  printFor(state, values, [&](const Stack* stack, std::FILE* out) {
    if (bytes == 0) {
      toCharsLoop(stack, out, text);
      bytes = static_cast<std::size_t>(
                  std::find(text.begin(), text.end(), '\n') - text.begin()) +
              1;
    }
    std::fwrite(text.data(), 1, bytes, out);
  });
}

// The plainest read of the same slots: an OR of every one, 32 bytes at a
// time where the processor has AVX2. No search of them can take less.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("avx2"))) std::uint32_t readAvx2(
    const std::int32_t* slots, std::int32_t count) {
  __m256i all = _mm256_setzero_si256();
  std::int32_t i = 0;
  for (; i + 32 <= count; i += 32) {
    const auto* const block = reinterpret_cast<const __m256i*>(slots + i);
    all = _mm256_or_si256(
        all, _mm256_or_si256(_mm256_or_si256(_mm256_loadu_si256(block),
                                             _mm256_loadu_si256(block + 1)),
                             _mm256_or_si256(_mm256_loadu_si256(block + 2),
                                             _mm256_loadu_si256(block + 3))));
  }
  alignas(32) std::uint32_t lanes[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), all);
  std::uint32_t result = 0;
  for (const std::uint32_t lane : lanes) {
    result |= lane;
  }
  for (; i < count; ++i) {
    result |= static_cast<std::uint32_t>(slots[i]);
  }
  return result;
}
#endif

std::uint32_t readPortable(const std::int32_t* slots, std::int32_t count) {
  std::uint32_t result = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    result |= static_cast<std::uint32_t>(slots[i]);
  }
  return result;
}

void BM_ReadFloor(benchmark::State& state) {
  const std::int32_t n = sizeOf(state);
  std::vector<std::int32_t> slots(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) {
    slots[static_cast<std::size_t>(i)] = i;
  }
  std::uint32_t (*read)(const std::int32_t*, std::int32_t) = readPortable;
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  if (__builtin_cpu_supports("avx2")) {
    read = readAvx2;
  }
#endif
  for (auto _ : state) {
    benchmark::DoNotOptimize(read(slots.data(), n));
  }
  state.SetItemsProcessed(state.iterations() * n);
}

#ifdef BOUNDEDSTACK_BENCH_PATHS
using boundedstack::stack_internal::Path;

// The scan of one of the library's paths, on `n` slots that do not hold
// the value.
void BM_SearchPath(benchmark::State& state, const Path* path) {
  const std::int32_t n = sizeOf(state);
  std::vector<std::int32_t> slots(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) {
    slots[static_cast<std::size_t>(i)] = i;
  }
  std::int32_t value = n;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(path->scan(slots.data(), n, value, 1));
  }
  state.SetItemsProcessed(state.iterations() * n);
}
#endif

#ifdef BOUNDEDSTACK_BENCH_PATHS
// printStack's line in the format of one of the library's paths.
template <Values values>
void BM_PrintPath(benchmark::State& state, const Path* path) {
  printFor(state, values, [path](const Stack* stack, std::FILE* out) {
    boundedstack::stack_internal::writeLine(stack, out, path->format);
  });
}
#endif

using Benchmark = void (*)(benchmark::State&);
struct Side {
  const char* name;
  Benchmark run;
};

// Each benchmark beside its alternatives, size by size, so that they are
// timed moments apart and a ratio read off one run compares like with like
// on a machine whose speed drifts.
void registerSides(std::initializer_list<Side> sides,
                   const std::vector<std::int64_t>& sizes) {
  for (const std::int64_t n : sizes) {
    for (const Side& side : sides) {
      benchmark::RegisterBenchmark(side.name, side.run)->Arg(n);
    }
  }
}

// The printing benchmarks of `values`, named "BM_PrintStack<what>" and so on.
template <Values values>
void registerPrinting(const std::string& what,
                      const std::vector<std::int64_t>& sizes) {
  const std::string tail = "<" + what + ">";
  for (const std::int64_t n : sizes) {
    benchmark::RegisterBenchmark(("BM_PrintStack" + tail).c_str(),
                                 BM_PrintStack<values>)
        ->Arg(n);
    benchmark::RegisterBenchmark(("BM_PrintfLoop" + tail).c_str(),
                                 BM_PrintfLoop<values>)
        ->Arg(n);
    benchmark::RegisterBenchmark(("BM_ToCharsLoop" + tail).c_str(),
                                 BM_ToCharsLoop<values>)
        ->Arg(n);
    benchmark::RegisterBenchmark(("BM_WriteFloor" + tail).c_str(),
                                 BM_WriteFloor<values>)
        ->Arg(n);
#ifdef BOUNDEDSTACK_BENCH_PATHS
    for (int i = 0; i < boundedstack::stack_internal::kPathCount; ++i) {
      const auto* const path = &boundedstack::stack_internal::kPaths[i];
      if (path->usable()) {
        benchmark::RegisterBenchmark(
            ("BM_PrintPath<" + std::string(path->id) + "," + what + ">")
                .c_str(),
            BM_PrintPath<values>, path)
            ->Arg(n);
      }
    }
#endif
  }
}

void registerAll() {
  const std::vector<std::int64_t> few{8, 1024, 1 << 20};
  registerSides({{"BM_PushPop<StackSide>", BM_PushPop<StackSide>},
                 {"BM_PushPop<ByHandSide>", BM_PushPop<ByHandSide>},
                 {"BM_PushPopLocalCopy", BM_PushPopLocalCopy},
                 {"BM_PushPop<VectorSide>", BM_PushPop<VectorSide>},
                 {"BM_PushPop<VectorBehindPointerSide>",
                  BM_PushPop<VectorBehindPointerSide>}},
                few);
  registerSides({{"BM_PeekFull<StackSide>", BM_PeekFull<StackSide>},
                 {"BM_PeekFull<VectorSide>", BM_PeekFull<VectorSide>}},
                few);
  // Every count up to 64, then every eighth to 256, then long ones.
  std::vector<std::int64_t> held;
  for (std::int64_t n = 1; n <= 256; n += n < 64 ? 1 : 8) {
    held.push_back(n);
  }
  held.insert(held.end(), {1024, 16384, 1 << 20, 1 << 24});
  registerSides(
      {
          {"BM_SearchMissing<StackSide>", BM_SearchMissing<StackSide>},
          {"BM_SearchMissing<VectorSide>", BM_SearchMissing<VectorSide>},
#ifdef BOUNDEDSTACK_BENCH_SSE2
          {"BM_SearchMissing<Sse2LoopSide>", BM_SearchMissing<Sse2LoopSide>},
#endif
      },
      held);
  registerSides({{"BM_SearchBottom<StackSide>", BM_SearchBottom<StackSide>},
                 {"BM_SearchBottom<VectorSide>", BM_SearchBottom<VectorSide>}},
                {1, 4, 8, 32, 33, 64, 256, 1024, 1 << 20});
  registerSides({{"BM_ReadFloor", BM_ReadFloor}},
                {1024, 16384, 1 << 20, 1 << 24});
#ifdef BOUNDEDSTACK_BENCH_PATHS
  for (const std::int64_t n : {33, 64, 128, 256, 1024, 16384, 1 << 20}) {
    for (int i = 0; i < boundedstack::stack_internal::kPathCount; ++i) {
      const auto* const path = &boundedstack::stack_internal::kPaths[i];
      if (path->usable()) {
        benchmark::RegisterBenchmark(
            (std::string("BM_SearchPath<") + path->id + ">").c_str(),
            BM_SearchPath, path)
            ->Arg(n);
      }
    }
  }
#endif
  registerPrinting<smallValue>("0..99", few);
  registerPrinting<randomValue>("random", few);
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
  registerAll();
  benchmark::AddCustomContext("build", BOUNDEDSTACK_BENCH_BUILD);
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
