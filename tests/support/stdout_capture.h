// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// Captures what a call writes to standard output, or to standard error. The
// descriptor itself is redirected, so printf-family output is seen byte for
// byte as the process would write it, and the test framework's own output
// never gets mixed in. On Windows the descriptor takes the binary mode of
// the capture's file while it is redirected, so no "\r" is added before
// each "\n" there.
// Where the library calls a hook on a refusal (BOUNDEDSTACK_REFUSALS=hook),
// the tests' hook hands a capture of standard output each refusal's line,
// which it puts at the refusal's place among the bytes written: a refusal
// the hook is not told of, or one that writes as well, shows as text that
// differs.

#ifndef BOUNDEDSTACK_TESTS_STDOUT_CAPTURE_H_
#define BOUNDEDSTACK_TESTS_STDOUT_CAPTURE_H_

#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

#include "boundedstack/stack.h"
#include "support/temp_file.h"
#if defined(BOUNDEDSTACK_REFUSALS_HOOK)
#include "support/refusal_hook.h"
#endif

// The stream goes to the capture's file for as long as the capture lives,
// so that a call costs no descriptor calls of its own; what is written
// between calls (the test framework's messages) is passed on to where the
// stream went before, in order.
class StreamCapture {
 public:
  // `stream` is stdout or stderr.
  explicit StreamCapture(std::FILE* stream)
      : stream_(stream),
        descriptor_(fileno(stream)),
        file_(openTemporaryFile()),
        saved_(dup(descriptor_)) {
    std::fflush(stream_);
    if (file_ == nullptr || saved_ < 0 ||
        dup2(fileno(file_), descriptor_) < 0) {
      release();
      throw std::runtime_error("cannot set up the capture of a stream");
    }
  }
  StreamCapture(const StreamCapture&) = delete;
  StreamCapture& operator=(const StreamCapture&) = delete;
  ~StreamCapture() {
    std::fflush(stream_);
    try {
      passOn();
    } catch (const std::runtime_error&) {
      // The stream is put back all the same.
    }
    dup2(saved_, descriptor_);
    release();
  }

  // Runs `call` and returns what it wrote to the stream.
  template <typename Call>
  std::string operator()(Call&& call) {
    std::fflush(stream_);
    passOn();
#if defined(BOUNDEDSTACK_REFUSALS_HOOK)
    if (stream_ == stdout) {
      told_.clear();
      refusal_hook::listen(&StreamCapture::tell, this);
      std::forward<Call>(call)();
      refusal_hook::listen(nullptr, nullptr);
      std::fflush(stream_);
      told_ += takeNew();
      return std::move(told_);
    }
#endif
    std::forward<Call>(call)();
    std::fflush(stream_);
    return takeNew();
  }

 private:
  // Hands what was written since the last call to where the stream went
  // before.
  void passOn() {
    const std::string outside = takeNew();
    std::size_t done = 0;
    while (done < outside.size()) {
      const auto wrote = write(saved_, outside.data() + done,
                               static_cast<unsigned>(outside.size() - done));
      if (wrote <= 0) {
        return;
      }
      done += static_cast<std::size_t>(wrote);
    }
  }

  // The writes through the duplicated descriptor moved the shared offset;
  // everything between the last read and that offset is new. Reading it
  // moves the offset back to where it was.
  std::string takeNew() {
    const int fd = fileno(file_);
    const auto end = static_cast<long>(lseek(fd, 0, SEEK_CUR));
    if (end < read_ || lseek(fd, read_, SEEK_SET) != read_) {
      throw std::runtime_error("cannot find captured output");
    }
    std::string text(static_cast<std::size_t>(end - read_), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
      const auto got =
          read(fd, &text[done], static_cast<unsigned>(text.size() - done));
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

#if defined(BOUNDEDSTACK_REFUSALS_HOOK)
  // A refusal during a call: what was written before it, then its message.
  static void tell(void* context, const char* message) {
    auto* const capture = static_cast<StreamCapture*>(context);
    std::fflush(capture->stream_);
    capture->told_ += capture->takeNew();
    capture->told_ += message;
  }
  std::string told_;
#endif

  std::FILE* stream_;
  int descriptor_;
  std::FILE* file_;
  int saved_;
  long read_ = 0;
};

class StdoutCapture : public StreamCapture {
 public:
  StdoutCapture() : StreamCapture(stdout) {}
};

class StderrCapture : public StreamCapture {
 public:
  StderrCapture() : StreamCapture(stderr) {}
};

#endif  // BOUNDEDSTACK_TESTS_STDOUT_CAPTURE_H_
