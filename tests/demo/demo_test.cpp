// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The built demonstration, run as a separate process: its exact bytes, its
// status, and what it does when its output cannot be written.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

struct ArgumentsCase {
  const char* name;
  std::vector<std::string> args;
};

void PrintTo(const ArgumentsCase& c, std::ostream* os) { *os << c.name; }

class DemoArgumentsTest : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(DemoArgumentsTest, PrintsTheThreeLines) {
  const ProgramRun run = runProgram(BOUNDEDSTACK_DEMO_PATH, GetParam().args);
  EXPECT_EQ("8\n7\n7 9 \n", run.out);
  EXPECT_EQ("", run.err);
  EXPECT_EQ(0, run.status);
}

INSTANTIATE_TEST_SUITE_P(Arguments, DemoArgumentsTest,
                         ::testing::ValuesIn(std::vector<ArgumentsCase>{
                             {"None", {}},
                             {"One", {"x"}},
                             {"Help", {"--help"}},
                             {"Several", {"-1", "", "8 7 9"}},
                         }));

// Output that cannot be written, or closed, fails the run with one line
// naming the error.
struct WriteErrorCase {
  const char* name;
  const char* path;
  Output output;
  const char* out;  // what reached standard output all the same
  const char* err;
};

void PrintTo(const WriteErrorCase& c, std::ostream* os) { *os << c.name; }

class DemoWriteErrorTest : public ::testing::TestWithParam<WriteErrorCase> {};

TEST_P(DemoWriteErrorTest, ExitsOneNamingTheError) {
  const WriteErrorCase& c = GetParam();
  const std::string unavailable = whyUnavailable(c.output);
  if (!unavailable.empty()) {
    GTEST_SKIP() << unavailable;
  }
  const ProgramRun run = runProgram(c.path, {}, c.output);
  EXPECT_EQ(c.out, run.out);
  EXPECT_EQ(c.err, run.err);
  EXPECT_EQ(1, run.status);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DemoWriteErrorTest,
    ::testing::ValuesIn(std::vector<WriteErrorCase>{
        {"FullDevice", BOUNDEDSTACK_DEMO_PATH, Output::kDevFull, "",
         "stack-demo: write error: No space left on device\n"},
        {"ClosedStandardOutput", BOUNDEDSTACK_DEMO_PATH, Output::kClosed, "",
         "stack-demo: write error: Bad file descriptor\n"},
        // The output reaches its destination, and then its close fails.
        {"CloseFails", BOUNDEDSTACK_DEMO_CLOSE_FAILS_PATH, Output::kPipe,
         "8\n7\n7 9 \n", "stack-demo: write error: Bad file descriptor\n"},
        // With standard output line buffered, the first line already fails,
        // long before the output is closed: the way a terminal fails,
        // without one.
        {"WriteFailsLineByLine", BOUNDEDSTACK_DEMO_LINE_BUFFERED_PATH,
         Output::kDevFull, "",
         "stack-demo: write error: No space left on device\n"},
        {"HungUpTerminal", BOUNDEDSTACK_DEMO_PATH, Output::kHungUpTerminal, "",
         "stack-demo: write error: Input/output error\n"},
    }));

// This build of the demonstration runs on the test heap, which fails the
// run at exit if anything was not released or was released wrongly.
TEST(DemoTest, ReleasesEverything) {
  const ProgramRun run = runProgram(BOUNDEDSTACK_DEMO_TEST_HEAP_PATH, {});
  EXPECT_EQ("8\n7\n7 9 \n", run.out);
  EXPECT_EQ("", run.err);
  EXPECT_EQ(0, run.status);
}

// This build of the demonstration gets null from createStack.
TEST(DemoTest, NoHeap) {
  const ProgramRun run = runProgram(BOUNDEDSTACK_DEMO_NO_HEAP_PATH, {});
  EXPECT_EQ("", run.out);
  EXPECT_EQ("stack-demo: cannot allocate the stack\n", run.err);
  EXPECT_EQ(1, run.status);
}

}  // namespace
