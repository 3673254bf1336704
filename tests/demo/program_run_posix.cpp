// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// runProgram on POSIX: fork, exec and pipes, with a pseudo-terminal for a
// terminal that has hung up.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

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

}  // namespace

std::string whyUnavailable(Output output) {
  if (output != Output::kHungUpTerminal) {
    return "";
  }
  const int probe = openHungUpTerminal();
  if (probe < 0) {
    return "no pseudo-terminals on this machine";
  }
  close(probe);
  return "";
}

ProgramRun runProgram(const std::string& path,
                      const std::vector<std::string>& args, Output output) {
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
