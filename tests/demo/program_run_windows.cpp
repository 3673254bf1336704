// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// runProgram on Windows: CreateProcess, with pipes for standard output and
// standard error. Windows has neither a full device nor pseudo-terminals
// that hang up, so those outputs are unavailable.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "program_run.h"

namespace {

// `word` as one argument of a command line, as the C runtime splits it
// again: in quotes, with a backslash before each quote and before the
// backslashes that come before a quote.
void appendQuoted(std::string& line, const std::string& word) {
  line += '"';
  std::size_t backslashes = 0;
  for (const char c : word) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    line.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    line += c;
  }
  line.append(2 * backslashes, '\\');
  line += '"';
}

std::string readAll(HANDLE pipe) {
  std::string text;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) != 0 && got > 0) {
    text.append(buffer, got);
  }
  CloseHandle(pipe);
  return text;
}

// A pipe whose write end the child inherits and whose read end it does not.
bool makePipe(HANDLE* readEnd, HANDLE* writeEnd) {
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  return CreatePipe(readEnd, writeEnd, &inherited, 0) != 0 &&
         SetHandleInformation(*readEnd, HANDLE_FLAG_INHERIT, 0) != 0;
}

}  // namespace

std::string whyUnavailable(Output output) {
  switch (output) {
    case Output::kPipe:
    case Output::kClosed:
      return "";
    case Output::kDevFull:
      return "Windows has no full device";
    case Output::kHungUpTerminal:
      return "Windows has no pseudo-terminal that can hang up";
  }
  return "";
}

ProgramRun runProgram(const std::string& path,
                      const std::vector<std::string>& args, Output output) {
  const std::string unavailable = whyUnavailable(output);
  if (!unavailable.empty()) {
    ADD_FAILURE() << unavailable;
    return {-1, "", ""};
  }
  HANDLE outRead = nullptr;
  HANDLE outWrite = nullptr;
  HANDLE errRead = nullptr;
  HANDLE errWrite = nullptr;
  if (!makePipe(&outRead, &outWrite) || !makePipe(&errRead, &errWrite)) {
    ADD_FAILURE() << "CreatePipe failed: " << GetLastError();
    return {-1, "", ""};
  }
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = INVALID_HANDLE_VALUE;
  startup.hStdOutput =
      output == Output::kClosed ? INVALID_HANDLE_VALUE : outWrite;
  startup.hStdError = errWrite;
  std::string line;
  appendQuoted(line, path);
  for (const std::string& arg : args) {
    line += ' ';
    appendQuoted(line, arg);
  }
  PROCESS_INFORMATION process{};
  const bool started =
      CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                     nullptr, &startup, &process) != 0;
  const DWORD error = GetLastError();
  CloseHandle(outWrite);
  CloseHandle(errWrite);
  if (!started) {
    CloseHandle(outRead);
    CloseHandle(errRead);
    ADD_FAILURE() << "cannot start " << path << ": error " << error;
    return {-1, "", ""};
  }
  ProgramRun run{-1, readAll(outRead), readAll(errRead)};
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  if (GetExitCodeProcess(process.hProcess, &status) != 0) {
    run.status = static_cast<int>(status);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return run;
}
