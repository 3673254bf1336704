// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// How a ConcurrentStack's fields say what they hold, on every processor.
//
// The slots form two lists, each a singly linked list of slot indexes
// with a head in the record: the held values, top first, and the free
// slots. Every slot is on one list, or held by the one call that took it.
// All of it is zero when the stack is empty, so that a stack in static
// storage needs no call to set it up:
//
// - A head's low 32 bits are its first index plus the list's bias: 1 for
//   the held values, so that zero is the empty list, and 0 for the free
//   slots, so that zero is slot 0. Any index at or past the capacity ends
//   a list.
// - A slot's link is the next index minus its own index plus 1: zero
//   links slot i to slot i + 1, so that zero slots are all free, in order,
//   and the last one's link ends the list.
//
// A head's high 32 bits are free to the processor's form of the lists
// (tagged_lists.h counts changes in them). Not part of the library's
// interface.

#ifndef BOUNDEDSTACK_SRC_CONCURRENT_LINKS_H_
#define BOUNDEDSTACK_SRC_CONCURRENT_LINKS_H_

#include <stdint.h>

#include "boundedstack/concurrent_stack.h"

namespace boundedstack {
namespace concurrent {

constexpr uint32_t kHeldBias = 1;
constexpr uint32_t kFreeBias = 0;

// One list: its head, the bias of its head, and the slots its links index.
struct List {
  uint64_t* head;
  uint32_t bias;
  ConcurrentSlot* slots;
  uint32_t capacity;
};

inline List heldList(ConcurrentStack* stack) {
  return List{&stack->held_, kHeldBias, stack->slots_,
              static_cast<uint32_t>(stack->capacity_)};
}

inline List freeList(ConcurrentStack* stack) {
  return List{&stack->free_, kFreeBias, stack->slots_,
              static_cast<uint32_t>(stack->capacity_)};
}

// The first index of a list whose head's low 32 bits are `word`; at or
// past the capacity for an empty list.
inline uint32_t firstIndex(const List& list, uint32_t word) {
  return word - list.bias;
}

inline uint32_t headWord(const List& list, uint32_t index) {
  return index + list.bias;
}

// What slot `index`'s link holds when the next index is `next`, and back.
inline uint32_t linkTo(uint32_t index, uint32_t next) {
  return next - (index + 1);
}

inline uint32_t linkedIndex(uint32_t index, uint32_t link) {
  return link + index + 1;
}

}  // namespace concurrent
}  // namespace boundedstack

#endif  // BOUNDEDSTACK_SRC_CONCURRENT_LINKS_H_
