// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// Captures what a call writes through stdout, into memory: the stream is
// swapped for the call, which costs no system call at all. glibc lets a
// program assign stdout; output written to descriptor 1 directly, rather
// than through the stream, is not seen. The fuzzer uses it, where
// StdoutCapture's descriptor calls would cost more than the work checked.

#ifndef BOUNDEDSTACK_TESTS_MEMORY_CAPTURE_H_
#define BOUNDEDSTACK_TESTS_MEMORY_CAPTURE_H_

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

#ifndef __GLIBC__
#error "MemoryCapture assigns stdout, which glibc allows"
#endif

class MemoryCapture {
 public:
  MemoryCapture() : stream_(open_memstream(&data_, &size_)) {
    if (stream_ == nullptr) {
      throw std::runtime_error("cannot open a memory stream");
    }
  }
  MemoryCapture(const MemoryCapture&) = delete;
  MemoryCapture& operator=(const MemoryCapture&) = delete;
  ~MemoryCapture() {
    std::fclose(stream_);
    std::free(data_);
  }

  // Runs `call` with stdout writing to memory and returns what it wrote,
  // valid until the next call.
  template <typename Call>
  const std::string& operator()(Call&& call) {
    std::fflush(stdout);
    std::FILE* const saved = stdout;
    stdout = stream_;
    std::forward<Call>(call)();
    stdout = saved;
    std::fflush(stream_);
    text_.assign(data_, size_);
    std::rewind(stream_);  // the next call's text starts at the beginning
    return text_;
  }

 private:
  char* data_ = nullptr;  // what the stream holds, size_ bytes of it
  std::size_t size_ = 0;
  std::FILE* stream_;
  std::string text_;  // kept, so that its buffer is reused
};

#endif  // BOUNDEDSTACK_TESTS_MEMORY_CAPTURE_H_
