// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// Slots with a page on each side that cannot be read: a search that reads
// one slot past the last it was given, or before the first, at any
// distance up to a page, ends the process with a fault. Slots nearer than a
// page can hold a value the search must not find.

#ifndef BOUNDEDSTACK_TESTS_GUARDED_SLOTS_H_
#define BOUNDEDSTACK_TESTS_GUARDED_SLOTS_H_

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

class GuardedSlots {
 public:
  GuardedSlots()
      : page_(static_cast<std::size_t>(sysconf(_SC_PAGESIZE))),
        base_(mmap(nullptr, 3 * page_, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) {
    if (base_ == MAP_FAILED || mprotect(base_, page_, PROT_NONE) != 0 ||
        mprotect(static_cast<char*>(base_) + 2 * page_, page_, PROT_NONE) !=
            0) {
      throw std::runtime_error("cannot map guarded slots");
    }
  }
  GuardedSlots(const GuardedSlots&) = delete;
  GuardedSlots& operator=(const GuardedSlots&) = delete;
  ~GuardedSlots() { munmap(base_, 3 * page_); }

  // The readable slots, between the two guard pages.
  std::int32_t* first() const {
    return reinterpret_cast<std::int32_t*>(static_cast<char*>(base_) + page_);
  }
  std::int32_t* end() const { return first() + slotCount(); }
  std::int32_t slotCount() const {
    return static_cast<std::int32_t>(page_ / sizeof(std::int32_t));
  }

 private:
  std::size_t page_;
  void* base_;
};

#endif  // BOUNDEDSTACK_TESTS_GUARDED_SLOTS_H_
