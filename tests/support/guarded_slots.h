// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// Slots with a page on each side that cannot be read: a search that reads
// one slot past the last it was given, or before the first, at any
// distance up to a page, ends the process with a fault. Slots nearer than a
// page can hold a value the search must not find.

#ifndef BOUNDEDSTACK_TESTS_GUARDED_SLOTS_H_
#define BOUNDEDSTACK_TESTS_GUARDED_SLOTS_H_

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX  // windows.h would define min and max as macros
#endif
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstddef>
#include <cstdint>
#include <stdexcept>

class GuardedSlots {
 public:
  GuardedSlots() : page_(pageSize()), base_(mapGuarded(page_)) {
    if (base_ == nullptr) {
      throw std::runtime_error("cannot map guarded slots");
    }
  }
  GuardedSlots(const GuardedSlots&) = delete;
  GuardedSlots& operator=(const GuardedSlots&) = delete;
  ~GuardedSlots() {
#ifdef _WIN32
    VirtualFree(base_, 0, MEM_RELEASE);
#else
    munmap(base_, 3 * page_);
#endif
  }

  // The readable slots, between the two guard pages.
  std::int32_t* first() const {
    return reinterpret_cast<std::int32_t*>(static_cast<char*>(base_) + page_);
  }
  std::int32_t* end() const { return first() + slotCount(); }
  std::int32_t slotCount() const {
    return static_cast<std::int32_t>(page_ / sizeof(std::int32_t));
  }

 private:
  static std::size_t pageSize() {
#ifdef _WIN32
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    return system.dwPageSize;
#else
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
#endif
  }

  // Three pages, the first and the last of which cannot be read; null if
  // they cannot be had.
  static void* mapGuarded(std::size_t page) {
#ifdef _WIN32
    void* const base = VirtualAlloc(nullptr, 3 * page, MEM_RESERVE | MEM_COMMIT,
                                    PAGE_NOACCESS);
    DWORD old = 0;
    if (base != nullptr && VirtualProtect(static_cast<char*>(base) + page, page,
                                          PAGE_READWRITE, &old) == 0) {
      VirtualFree(base, 0, MEM_RELEASE);
      return nullptr;
    }
    return base;
#else
    void* const base = mmap(nullptr, 3 * page, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) {
      return nullptr;
    }
    if (mprotect(base, page, PROT_NONE) != 0 ||
        mprotect(static_cast<char*>(base) + 2 * page, page, PROT_NONE) != 0) {
      munmap(base, 3 * page);
      return nullptr;
    }
    return base;
#endif
  }

  std::size_t page_;
  void* base_;
};

#endif  // BOUNDEDSTACK_TESTS_GUARDED_SLOTS_H_
