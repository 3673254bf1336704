// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The built demonstration, run as a separate process: its exact bytes, its
// status, and what it does when its output cannot be written.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Where the child's standard output goes.
enum class Output {
  kPipe,            // a pipe that the test reads
  kDevFull,         // /dev/full: every write fails with ENOSPC
  kClosed,          // no descriptor 1 at all
  kHungUpTerminal,  // a terminal whose other end is gone: writes fail, EIO
};

struct ProgramRun {
  int status;  // exit status, or -1 if the child did not exit normally
  std::string out;
  std::string err;
};

std::string readAll(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(fd, buffer, sizeof buffer)) > 0) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  close(fd);
  return text;
}

// A terminal's own end, with the controlling end already closed. Standard
// output on a terminal is line buffered, so each line fails as it is written.
int openHungUpTerminal() {
  const int controller = posix_openpt(O_RDWR | O_NOCTTY);
  if (controller < 0 || grantpt(controller) != 0 || unlockpt(controller) != 0) {
    return -1;
  }
  const int terminal = open(ptsname(controller), O_WRONLY | O_NOCTTY);
  close(controller);
  return terminal;
}

// The descriptor that becomes the child's standard output, or -1 for none.
int outputDescriptor(Output output, int pipeEnd) {
  switch (output) {
    case Output::kPipe:
      return pipeEnd;
    case Output::kDevFull:
      return open("/dev/full", O_WRONLY);
    case Output::kClosed:
      return -1;
    case Output::kHungUpTerminal:
      return openHungUpTerminal();
  }
  return -1;
}

// The command line that starts `path` with `args`: through the emulator
// where the tests run under one, since the programs are built for the same
// processor as the tests.
std::vector<std::string> commandLine(const std::string& path,
                                     const std::vector<std::string>& args) {
  std::vector<std::string> command;
  std::istringstream emulator(BOUNDEDSTACK_EMULATOR);
  for (std::string word; emulator >> word;) {
    command.push_back(word);
  }
  command.push_back(path);
  command.insert(command.end(), args.begin(), args.end());
  return command;
}

ProgramRun runProgram(const std::string& path,
                      const std::vector<std::string>& args,
                      Output output = Output::kPipe) {
  int outPipe[2];
  int errPipe[2];
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) {
    ADD_FAILURE() << "pipe failed";
    return {-1, "", ""};
  }
  const int target = outputDescriptor(output, outPipe[1]);
  if (output != Output::kClosed && target < 0) {
    ADD_FAILURE() << "cannot open the child's standard output";
    return {-1, "", ""};
  }
  const std::vector<std::string> command = commandLine(path, args);
  std::vector<char*> argv;
  argv.reserve(command.size() + 1);
  for (const std::string& word : command) {
    argv.push_back(const_cast<char*>(word.c_str()));
  }
  argv.push_back(nullptr);

  const pid_t child = fork();
  if (child == 0) {
    dup2(errPipe[1], STDERR_FILENO);
    if (target >= 0) {
      dup2(target, STDOUT_FILENO);
    } else {
      close(STDOUT_FILENO);
    }
    for (const int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) {
      close(fd);
    }
    if (target > STDERR_FILENO) {
      close(target);
    }
    execvp(argv[0], argv.data());
    _exit(127);
  }
  if (target >= 0 && target != outPipe[1]) {
    close(target);
  }
  close(outPipe[1]);
  close(errPipe[1]);
  ProgramRun run{-1, readAll(outPipe[0]), readAll(errPipe[0])};
  int status = 0;
  if (waitpid(child, &status, 0) == child && WIFEXITED(status)) {
    run.status = WEXITSTATUS(status);
  }
  return run;
}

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
  if (c.output == Output::kHungUpTerminal) {
    const int probe = openHungUpTerminal();
    if (probe < 0) {
      GTEST_SKIP() << "no pseudo-terminals on this machine";
    }
    close(probe);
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
