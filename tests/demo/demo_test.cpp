// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The built demonstration, run as a separate process: its exact bytes, its
// status, and what it does when its output cannot be written.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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

// BOUNDEDSTACK_PATH, set in this process for the demonstration to inherit,
// and unset again.
class PathVariable {
 public:
  explicit PathVariable(const char* value) { set(value); }
  PathVariable(const PathVariable&) = delete;
  PathVariable& operator=(const PathVariable&) = delete;
  ~PathVariable() { set(nullptr); }

 private:
  static void set(const char* value) {
#ifdef _WIN32
    _putenv_s("BOUNDEDSTACK_PATH", value == nullptr ? "" : value);
#else
    if (value == nullptr) {
      unsetenv("BOUNDEDSTACK_PATH");
    } else {
      setenv("BOUNDEDSTACK_PATH", value, 1);
    }
#endif
  }
};

struct PathCase {
  const char* name;
  const char* value;
  const char* errStart;  // how standard error starts; "" for nothing at all
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class DemoPathTest : public ::testing::TestWithParam<PathCase> {};

// A path asked for changes nothing the program writes to standard output;
// one this processor cannot run is told on one line of standard error.
TEST_P(DemoPathTest, SameLinesAndAtMostOneOnStderr) {
  const PathVariable variable(GetParam().value);
  const ProgramRun run = runProgram(BOUNDEDSTACK_DEMO_PATH, {});
  EXPECT_EQ("8\n7\n7 9 \n", run.out);
  EXPECT_EQ(0, run.status);
  const std::string errStart = GetParam().errStart;
  if (errStart.empty()) {
    EXPECT_EQ("", run.err);
  } else {
    EXPECT_EQ(errStart, run.err.substr(0, errStart.size())) << run.err;
    EXPECT_EQ(1, std::count(run.err.begin(), run.err.end(), '\n')) << run.err;
    EXPECT_EQ('\n', run.err.back());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, DemoPathTest,
    ::testing::ValuesIn(std::vector<PathCase>{
        {"Scalar", "scalar", ""},
        {"Empty", "", ""},
        {"Unknown", "fastest",
         "boundedstack: BOUNDEDSTACK_PATH=fastest is not a path"},
        {"Multiline", "avx2\nscalar",
         "boundedstack: BOUNDEDSTACK_PATH=avx2?scalar is not a path"},
    }),
    [](const ::testing::TestParamInfo<PathCase>& test) {
      return std::string(test.param.name);
    });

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
