// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// Runs another program of this project as a process of its own, with its
// standard output sent where a test asks, and gives back its exit status
// and all it wrote. There is a POSIX form (program_run_posix.cpp) and a
// Windows form (program_run_windows.cpp); a failure to start the program
// fails the running test.

#ifndef BOUNDEDSTACK_TESTS_PROGRAM_RUN_H_
#define BOUNDEDSTACK_TESTS_PROGRAM_RUN_H_

#include <string>
#include <vector>

// Where the program's standard output goes.
enum class Output {
  kPipe,            // a pipe that the test reads
  kDevFull,         // /dev/full: every write fails with ENOSPC
  kClosed,          // no standard output at all
  kHungUpTerminal,  // a terminal whose other end is gone: writes fail, EIO
};

struct ProgramRun {
  int status;  // exit status, or -1 if the program did not exit normally
  std::string out;
  std::string err;
};

// Empty if this platform can send a program's output to `output`, else why
// it cannot.
std::string whyUnavailable(Output output);

// Runs the program at `path` with `args` and waits for it to end.
ProgramRun runProgram(const std::string& path,
                      const std::vector<std::string>& args,
                      Output output = Output::kPipe);

#endif  // BOUNDEDSTACK_TESTS_PROGRAM_RUN_H_
