// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// Captures what a call writes to standard output. The descriptor itself is
// redirected, so printf-family output is seen byte for byte as the process
// would write it, and the test framework's own output never gets mixed in.

#ifndef BOUNDEDSTACK_TESTS_STDOUT_CAPTURE_H_
#define BOUNDEDSTACK_TESTS_STDOUT_CAPTURE_H_

#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

class StdoutCapture {
 public:
  StdoutCapture() : file_(std::tmpfile()), saved_(dup(STDOUT_FILENO)) {
    if (file_ == nullptr || saved_ < 0) {
      release();
      throw std::runtime_error("cannot set up the capture of standard output");
    }
  }
  StdoutCapture(const StdoutCapture&) = delete;
  StdoutCapture& operator=(const StdoutCapture&) = delete;
  ~StdoutCapture() { release(); }

  // Runs `call` with standard output going to the capture and returns what it
  // wrote.
  template <typename Call>
  std::string operator()(Call&& call) {
    std::fflush(stdout);
    redirect(fileno(file_));
    std::forward<Call>(call)();
    std::fflush(stdout);
    redirect(saved_);
    return takeNew();
  }

 private:
  static void redirect(int to) {
    if (dup2(to, STDOUT_FILENO) < 0) {
      throw std::runtime_error("cannot redirect standard output");
    }
  }

  // The writes through the duplicated descriptor moved the shared offset;
  // everything between the last read and that offset is new.
  std::string takeNew() {
    const int fd = fileno(file_);
    const off_t end = lseek(fd, 0, SEEK_CUR);
    std::string text(static_cast<std::size_t>(end - read_), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t got = pread(fd, &text[done], text.size() - done,
                                read_ + static_cast<off_t>(done));
      if (got <= 0) {
        throw std::runtime_error("cannot read captured output");
      }
      done += static_cast<std::size_t>(got);
    }
    read_ = end;
    return text;
  }

  void release() noexcept {
    if (saved_ >= 0) {
      close(saved_);
    }
    if (file_ != nullptr) {
      std::fclose(file_);
    }
  }

  std::FILE* file_;
  int saved_;
  off_t read_ = 0;
};

#endif  // BOUNDEDSTACK_TESTS_STDOUT_CAPTURE_H_
