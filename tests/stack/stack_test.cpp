// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

#include "boundedstack/stack.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "support/printed_line.h"
#include "support/refusal_text.h"
#include "support/stack_fixture.h"

namespace {

using boundedstack::createStack;
using boundedstack::Stack;
using boundedstack::StackPtr;
using Values = std::vector<std::int32_t>;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// createStack ------------------------------------------------------------

class CreateStackTest : public StackTest,
                        public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(CreateStackTest, StartsEmpty) {
  const std::int32_t capacity = GetParam();
  const StackPtr stack = makeStack(capacity);
  ASSERT_NE(nullptr, stack);
  EXPECT_EQ(capacity, stack->capacity);
  EXPECT_EQ(0, stack->size);
  EXPECT_EQ(-1, stack->topValue);
  if (capacity > 0) {
    EXPECT_NE(nullptr, stack->items);
  }
}

INSTANTIATE_TEST_SUITE_P(Capacities, CreateStackTest,
                         ::testing::Values(0, 1, 3, 8, 100000));

class CreateStackNegativeTest : public ::testing::TestWithParam<std::int32_t> {
};

TEST_P(CreateStackNegativeTest, GivesNull) {
  EXPECT_EQ(nullptr, createStack(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Capacities, CreateStackNegativeTest,
                         ::testing::Values(-1, -8, kMin));

// deleteStack ------------------------------------------------------------

// It gives back every kind of stack, and null, with 0; the leak checkers
// that run the suite see that nothing stays behind.
TEST(DeleteStackTest, ReturnsZeroForEveryStack) {
  for (const std::int32_t capacity : {0, 1, 4}) {
    for (const bool withValues : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "capacity " << capacity
                                        << (withValues ? ", values" : ""));
      Stack* stack = createStack(capacity);
      ASSERT_NE(nullptr, stack);
      for (std::int32_t i = 0; withValues && i < capacity; ++i) {
        push(stack, i);
      }
      EXPECT_EQ(0, deleteStack(stack));
    }
  }
  EXPECT_EQ(0, boundedstack::deleteStack(nullptr));
}

// push and pop -------------------------------------------------------------

// A stack of `capacity` with `before` pushed, then `pops` popped; one more
// push or pop; what it writes, and the held values and top after it.
struct ChangeCase {
  const char* name;
  std::int32_t capacity;
  Values before;
  int pops;
  std::int32_t value;  // what a push pushes
  const char* written;
  Values after;
  std::int32_t top;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class ChangeTest : public StackTest,
                   public ::testing::WithParamInterface<ChangeCase> {
 protected:
  // Runs `change` on the case's stack, twice where it is refused (a
  // refusal leaves the stack as it was, so the next one is the same), and
  // checks the case's outcome.
  template <typename Change>
  void check(Change change) {
    const ChangeCase& c = GetParam();
    const StackPtr stack = makeStack(c.capacity, {});
    ASSERT_NE(nullptr, stack);
    for (const std::int32_t value : c.before) {
      push(stack.get(), value);
    }
    for (int i = 0; i < c.pops; ++i) {
      pop(stack.get());
    }
    const std::int32_t* const items = stack->items;
    const bool refused = *c.written != '\0';
    for (int attempt = 0; attempt < (refused ? 2 : 1); ++attempt) {
      EXPECT_EQ(c.written, capture([&] { change(stack.get(), c.value); }));
      EXPECT_EQ(c.after, heldValues(*stack));
      EXPECT_EQ(c.top, stack->topValue);
      EXPECT_EQ(c.capacity, stack->capacity);
      EXPECT_EQ(items, stack->items);
    }
  }
};

using PushTest = ChangeTest;

TEST_P(PushTest, StoresOnTopOrRefuses) {
  check([](Stack* stack, std::int32_t value) { push(stack, value); });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PushTest,
    ::testing::ValuesIn(std::vector<ChangeCase>{
        {"OntoEmpty", 3, {}, 0, 7, "", {7}, 7},
        {"OntoValues", 3, {7, 8}, 0, 9, "", {7, 8, 9}, 9},
        {"Full", 3, {7, 8, 9}, 0, 10, kFullText, {7, 8, 9}, 9},
        {"AgainAfterPop", 3, {7, 8, 9}, 1, 10, "", {7, 8, 10}, 10},
        {"CapacityZero", 0, {}, 0, 5, kFullText, {}, -1},
        {"CapacityZeroMinusOne", 0, {}, 0, -1, kFullText, {}, -1},
        {"CapacityZeroZero", 0, {}, 0, 0, kFullText, {}, -1},
        {"CapacityOne", 1, {}, 0, 4, "", {4}, 4},
        {"CapacityOneFull", 1, {4}, 0, 5, kFullText, {4}, 4},
        {"Minimum", 5, {kMax}, 0, kMin, "", {kMax, kMin}, kMin},
        {"Maximum", 5, {kMin}, 0, kMax, "", {kMin, kMax}, kMax},
        {"Negative", 5, {kMin}, 0, -7, "", {kMin, -7}, -7},
        {"Zero", 5, {kMin, -7}, 0, 0, "", {kMin, -7, 0}, 0},
        {"MinusOne",
         5,
         {kMin, -7, 0, kMax},
         0,
         -1,
         "",
         {kMin, -7, 0, kMax, -1},
         -1},
    }),
    [](const ::testing::TestParamInfo<ChangeCase>& test) {
      return std::string(test.param.name);
    });

using PopTest = ChangeTest;

TEST_P(PopTest, RemovesTheTopOrRefuses) {
  check([](Stack* stack, std::int32_t) { pop(stack); });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PopTest,
    ::testing::ValuesIn(std::vector<ChangeCase>{
        {"ExposesTheValueBelow", 8, {7, 8, 9}, 0, 0, "", {7, 8}, 8},
        {"LastValueLeavesItEmpty", 8, {7}, 0, 0, "", {}, -1},
        {"FromFull", 2, {3, 4}, 0, 0, "", {3}, 3},
        {"Empty", 8, {}, 0, 0, kEmptyText, {}, -1},
        {"EmptiedByPops", 8, {7}, 1, 0, kEmptyText, {}, -1},
        {"CapacityZero", 0, {}, 0, 0, kEmptyText, {}, -1},
        {"CapacityZeroAfterARefusedPush", 0, {4}, 0, 0, kEmptyText, {}, -1},
    }),
    [](const ::testing::TestParamInfo<ChangeCase>& test) {
      return std::string(test.param.name);
    });

// peek -------------------------------------------------------------------

using PeekTest = StackTest;

TEST_F(PeekTest, ReturnsTopAndChangesNothing) {
  const StackPtr stack = makeStack(8, {7, 8});
  ASSERT_NE(nullptr, stack);
  std::int32_t top = 0;
  EXPECT_EQ("", capture([&] { top = peek(stack.get()); }));
  EXPECT_EQ(8, top);
  EXPECT_EQ((Values{7, 8}), heldValues(*stack));
  EXPECT_EQ(8, stack->topValue);
}

TEST_F(PeekTest, AfterPop) {
  const StackPtr stack = makeStack(8, {7, 8});
  ASSERT_NE(nullptr, stack);
  pop(stack.get());
  EXPECT_EQ(7, peek(stack.get()));
}

TEST_F(PeekTest, ExtremeValues) {
  for (const std::int32_t value : {kMin, kMax, 0, -2}) {
    SCOPED_TRACE(value);
    const StackPtr stack = makeStack(1, {value});
    ASSERT_NE(nullptr, stack);
    std::int32_t top = 0;
    EXPECT_EQ("", capture([&] { top = peek(stack.get()); }));
    EXPECT_EQ(value, top);
  }
}

TEST_F(PeekTest, Empty) {
  const StackPtr fresh = makeStack(8);
  const StackPtr emptied = makeStack(8, {7});
  const StackPtr zero = makeStack(0);
  ASSERT_NE(nullptr, fresh);
  ASSERT_NE(nullptr, emptied);
  ASSERT_NE(nullptr, zero);
  pop(emptied.get());
  for (const Stack* stack : {fresh.get(), emptied.get(), zero.get()}) {
    SCOPED_TRACE(stack->capacity);
    std::int32_t top = 0;
    EXPECT_EQ(kEmptyText, capture([&] { top = peek(stack); }));
    EXPECT_EQ(-1, top);
    EXPECT_EQ(0, stack->size);
  }
}

// printStack -------------------------------------------------------------

struct PrintCase {
  const char* name;
  Values values;
  std::string line;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name; }

class PrintStackTest : public StackTest,
                       public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PrintStackTest, WritesBottomToTop) {
  const PrintCase& c = GetParam();
  const StackPtr stack = makeStack(8);
  ASSERT_NE(nullptr, stack);
  for (const std::int32_t value : c.values) {
    push(stack.get(), value);
  }
  EXPECT_EQ(c.line, capture([&] { printStack(stack.get()); }));
  std::string toStdout;
  EXPECT_EQ(c.line, writtenToFile([&](std::FILE* file) {
              toStdout = capture([&] { printStack(stack.get(), file); });
            }));
  EXPECT_EQ("", toStdout) << "printed to a file, but written to stdout";
  EXPECT_EQ(c.values, heldValues(*stack));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintStackTest,
    ::testing::ValuesIn(std::vector<PrintCase>{
        {"Empty", {}, "\n"},
        {"One", {7}, "7 \n"},
        {"Two", {7, 9}, "7 9 \n"},
        {"NegativeValues", {-5, 0, -12}, "-5 0 -12 \n"},
        {"MinusOne", {-1}, "-1 \n"},
        {"Extremes", {kMin, kMax}, "-2147483648 2147483647 \n"},
        {"Full", {1, 2, 3, 4, 5, 6, 7, 8}, "1 2 3 4 5 6 7 8 \n"},
    }));

using PrintStackStateTest = StackTest;

TEST_F(PrintStackStateTest, PoppedValuesAreNotPrinted) {
  const StackPtr stack = makeStack(8, {7, 8});
  ASSERT_NE(nullptr, stack);
  pop(stack.get());
  EXPECT_EQ("7 \n", capture([&] { printStack(stack.get()); }));
}

TEST_F(PrintStackStateTest, CapacityZero) {
  const StackPtr stack = makeStack(0);
  ASSERT_NE(nullptr, stack);
  EXPECT_EQ("\n", capture([&] { printStack(stack.get()); }));
}

// A stack of `count` values, taken in turn from `cycle`.
StackPtr cycledStack(std::int32_t count, const Values& cycle, Values& pushed) {
  StackPtr stack = boundedstack::makeStack(count);
  for (std::int32_t i = 0; stack != nullptr && i < count; ++i) {
    pushed.push_back(cycle[static_cast<std::size_t>(i) % cycle.size()]);
    push(stack.get(), pushed.back());
  }
  return stack;
}

// Values of every length, the longest first.
Values longAndShort() { return {kMin, kMax, -1, 0, 7, kMin + 1, 1000000000}; }

// The line is formatted into a buffer of BOUNDEDSTACK_PRINT_BUFFER_BYTES,
// written each time it fills. A run of the longest values ("-2147483648 ",
// 12 bytes) long enough to fill it twice is printed at every length near
// where it fills, after a lead of shorter values ("-1 " and "7 ") that sets
// where within 12 bytes the run begins: so the line ends at every offset
// around every boundary it reaches.
TEST_F(PrintStackStateTest, EveryLengthAcrossChunks) {
  constexpr std::int32_t kBuffer = BOUNDEDSTACK_PRINT_BUFFER_BYTES;
  constexpr std::int32_t kRun = 2 * kBuffer / 12 + 24;
  // Near a boundary: how far before it a buffer may be written out, and
  // how far after it the next may begin.
  const auto nearABoundary = [&](std::size_t length) {
    const auto offset = static_cast<std::int32_t>(length % kBuffer);
    return length < 256 || offset < 32 || offset > kBuffer - 256;
  };
  for (const bool minusOne : {false, true}) {
    for (std::int32_t sevens = 0; sevens < 6; ++sevens) {
      SCOPED_TRACE(::testing::Message() << "lead: " << (minusOne ? "-1, " : "")
                                        << sevens << " sevens");
      const StackPtr stack = makeStack(1 + sevens + kRun);
      ASSERT_NE(nullptr, stack);
      std::string values;  // the line so far, without its "\n"
      const auto add = [&](std::int32_t value) {
        push(stack.get(), value);
        values += printfValue(value);
      };
      if (minusOne) {
        add(-1);
      }
      for (std::int32_t i = 0; i < sevens; ++i) {
        add(7);
      }
      for (std::int32_t i = 0; i < kRun; ++i) {
        add(kMin);
        if (!nearABoundary(values.size() + 1)) {
          continue;
        }
        const std::string line = capture([&] { printStack(stack.get()); });
        ASSERT_TRUE(sameBytes(values + "\n", line))
            << "with " << stack->size << " values";
      }
    }
  }
}

// Bytes written through stdout before and after the line stay in call
// order around it.
TEST_F(PrintStackStateTest, InterleavesWithOtherOutput) {
  Values pushed;
  const StackPtr stack = cycledStack(2000, longAndShort(), pushed);
  ASSERT_NE(nullptr, stack);
  const std::string text = capture([&] {
    std::fputs("before ", stdout);
    printStack(stack.get());
    std::fputs("after\n", stdout);
  });
  EXPECT_TRUE(sameBytes("before " + printfLine(pushed) + "after\n", text));
}

// A descriptor, and a stream, where every write fails: the full device, or
// on Windows, which has none, the null device open for reading only.
int openFailingOutput() {
#ifdef _WIN32
  return open("NUL", O_RDONLY);
#else
  return open("/dev/full", O_WRONLY);
#endif
}

std::FILE* openFailingStream() {
#ifdef _WIN32
  return std::fopen("NUL", "r");
#else
  return std::fopen("/dev/full", "w");
#endif
}

// The line goes through stdout, so a write that fails shows in
// ferror(stdout) as any printf's would.
TEST(PrintStackFailureTest, FailedWriteShowsInFerror) {
  Values pushed;
  const StackPtr stack = cycledStack(2000, longAndShort(), pushed);
  ASSERT_NE(nullptr, stack);
  std::fflush(stdout);
  const int saved = dup(STDOUT_FILENO);
  ASSERT_LE(0, saved);
  const int full = openFailingOutput();
  // Standard output is put back before anything is asserted, so that a
  // failure here cannot take the output of every later test with it. Only
  // -1 is a failed dup2 (Windows' returns 0, not the descriptor).
  const bool redirected = full >= 0 && dup2(full, STDOUT_FILENO) != -1;
  bool failed = false;
  if (redirected) {
    printStack(stack.get());
    std::fflush(stdout);
    failed = std::ferror(stdout) != 0;
    std::clearerr(stdout);
    dup2(saved, STDOUT_FILENO);
  }
  if (full >= 0) {
    close(full);
  }
  close(saved);
  ASSERT_TRUE(redirected) << "cannot send standard output where writes fail";
  EXPECT_TRUE(failed);
}

// printStack to a stream of the caller's: its own buffer and its own error
// flag, and nothing to stdout.
using PrintStackStreamTest = StackTest;

TEST_F(PrintStackStreamTest, LongLineInCallOrder) {
  Values pushed;
  const StackPtr stack = cycledStack(5000, longAndShort(), pushed);
  ASSERT_NE(nullptr, stack);
  std::string toStdout;
  const std::string toFile = writtenToFile([&](std::FILE* file) {
    toStdout = capture([&] {
      std::fputs("before ", file);
      printStack(stack.get(), file);
      std::fputs("after\n", file);
    });
  });
  EXPECT_TRUE(sameBytes("before " + printfLine(pushed) + "after\n", toFile));
  EXPECT_EQ("", toStdout);
}

TEST(PrintStackStreamFailureTest, FailedWriteShowsInTheStreamsFerror) {
  Values pushed;
  const StackPtr stack = cycledStack(2000, longAndShort(), pushed);
  ASSERT_NE(nullptr, stack);
  std::FILE* const full = openFailingStream();
  ASSERT_NE(nullptr, full);
  std::clearerr(stdout);
  printStack(stack.get(), full);
  std::fflush(full);
  EXPECT_NE(0, std::ferror(full));
  EXPECT_EQ(0, std::ferror(stdout));
  std::fclose(full);
}

struct LongLineCase {
  const char* name;
  std::int32_t count;
  Values cycle;
};

void PrintTo(const LongLineCase& c, std::ostream* os) { *os << c.name; }

class PrintStackLongLineTest
    : public StackTest,
      public ::testing::WithParamInterface<LongLineCase> {};

// Far longer than any buffer printStack uses, and the same bytes as the
// printf loop.
TEST_P(PrintStackLongLineTest, SameBytesAsPrintf) {
  const LongLineCase& c = GetParam();
  Values pushed;
  const StackPtr stack = cycledStack(c.count, c.cycle, pushed);
  ASSERT_NE(nullptr, stack);
  const std::string line = capture([&] { printStack(stack.get()); });
  // printf's line, from the text of one cycle: the values repeat.
  std::string expected;
  const std::size_t whole = pushed.size() / c.cycle.size();
  const std::string cycleText = printfLine(c.cycle);
  for (std::size_t i = 0; i < whole; ++i) {
    expected.append(cycleText, 0, cycleText.size() - 1);
  }
  expected += printfLine(Values(
      pushed.begin() + static_cast<std::ptrdiff_t>(whole * c.cycle.size()),
      pushed.end()));
  EXPECT_TRUE(sameBytes(expected, line));
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintStackLongLineTest,
                         ::testing::ValuesIn(std::vector<LongLineCase>{
                             {"LongestValues", 5000, {kMin}},
                             {"OneDigitValues", 20000, {0, 1, 9, 5}},
                             {"ExtremesMixedIn",
                              1 << 20,
                              {kMin, 123456789, -1, kMax, 0, -99999, 1000000000,
                               7, -2147483647}},
                         }));

// -1 as an ordinary value --------------------------------------------------

using MinusOneTest = StackTest;

TEST_F(MinusOneTest, PeekReturnsItSilently) {
  const StackPtr stack = makeStack(4, {5, -1});
  ASSERT_NE(nullptr, stack);
  std::int32_t top = 0;
  EXPECT_EQ("", capture([&] { top = peek(stack.get()); }));
  EXPECT_EQ(-1, top);
  EXPECT_EQ(2, stack->size);
}

TEST_F(MinusOneTest, PopRemovesIt) {
  const StackPtr stack = makeStack(4, {5, -1});
  ASSERT_NE(nullptr, stack);
  EXPECT_EQ("", capture([&] { pop(stack.get()); }));
  EXPECT_EQ((Values{5}), heldValues(*stack));
  EXPECT_EQ(5, stack->topValue);
}

TEST_F(MinusOneTest, PopDownOntoIt) {
  const StackPtr stack = makeStack(4, {-1, 5});
  ASSERT_NE(nullptr, stack);
  pop(stack.get());
  EXPECT_EQ(-1, stack->topValue);
  std::int32_t top = 0;
  EXPECT_EQ("", capture([&] { top = peek(stack.get()); }));
  EXPECT_EQ(-1, top);
  EXPECT_EQ("", capture([&] { pop(stack.get()); }));
  EXPECT_EQ(0, stack->size);
}

// A full stack with -1 on top must not get stuck.
TEST_F(MinusOneTest, FullWithItOnTop) {
  const StackPtr stack = makeStack(1, {-1});
  ASSERT_NE(nullptr, stack);
  EXPECT_EQ(kFullText, capture([&] { push(stack.get(), 3); }));
  EXPECT_EQ("", capture([&] { pop(stack.get()); }));
  EXPECT_EQ(0, stack->size);
  EXPECT_EQ("", capture([&] { push(stack.get(), 3); }));
  EXPECT_EQ((Values{3}), heldValues(*stack));
  EXPECT_EQ(3, stack->topValue);
}

}  // namespace
