// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// search: what it finds and what it never finds, at every held count from
// none to several of its blocks, so that each way through its scan is taken.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "boundedstack/stack.h"
#include "boundedstack/stack_ptr.h"
#include "guarded_slots.h"
#include "stack_fixture.h"

namespace {

using boundedstack::StackPtr;
using Values = std::vector<std::int32_t>;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// More held values than several blocks of search's widest comparison, and
// every count below it: the blocks, the narrower groups and the tail.
constexpr std::int32_t kMostHeld = 300;

// The held value in slot `slot`: distinct for each slot, negative values and
// the extremes among them, never -1 and never kStale.
std::int32_t heldValue(std::int32_t slot) {
  if (slot == 7) {
    return kMin;
  }
  if (slot == 57) {
    return kMax;
  }
  return (slot % 2 == 0 ? 1 : -1) * (slot * 1009 + 2);
}

// What the slots above the top hold in the scan tests: a value pushed and
// popped again, so that a read past the top would find it.
constexpr std::int32_t kStale = 424242;

using SearchTest = StackTest;

// Each value is held once, so that every slot, bottom and top included, has
// to be found.
TEST_F(SearchTest, FindsHeldValueWhereverItLies) {
  const Values held{7, kMin, 3, kMax, 0, -5};
  const StackPtr stack = makeStack(8);
  ASSERT_NE(nullptr, stack);
  for (const std::int32_t value : held) {
    push(stack.get(), value);
  }
  for (const std::int32_t value : held) {
    SCOPED_TRACE(value);
    std::int32_t found = 0;
    EXPECT_EQ("", capture([&] { found = search(stack.get(), value); }));
    EXPECT_EQ(value, found);
  }
  EXPECT_EQ(held, heldValues(*stack));
  EXPECT_EQ(-5, stack->topValue);
}

TEST_F(SearchTest, RepeatedValue) {
  const StackPtr stack = makeStack(8, {7, 8, 7, 7});
  ASSERT_NE(nullptr, stack);
  EXPECT_EQ(7, search(stack.get(), 7));
  EXPECT_EQ(8, search(stack.get(), 8));
}

TEST_F(SearchTest, Missing) {
  const StackPtr stack = makeStack(8, {7, 8});
  ASSERT_NE(nullptr, stack);
  for (const std::int32_t value : {6, 9, -7, kMin, kMax}) {
    SCOPED_TRACE(value);
    std::int32_t found = 0;
    EXPECT_EQ("", capture([&] { found = search(stack.get(), value); }));
    EXPECT_EQ(-1, found);
  }
}

TEST_F(SearchTest, Empty) {
  const StackPtr fresh = makeStack(8);
  const StackPtr zero = makeStack(0);
  ASSERT_NE(nullptr, fresh);
  ASSERT_NE(nullptr, zero);
  EXPECT_EQ(-1, search(fresh.get(), 0));
  EXPECT_EQ(-1, search(zero.get(), 0));
}

TEST_F(SearchTest, PoppedValuesAreNeverFound) {
  const StackPtr stack = makeStack(8, {7, 8, 9});
  ASSERT_NE(nullptr, stack);
  pop(stack.get());
  pop(stack.get());
  EXPECT_EQ(-1, search(stack.get(), 9));
  EXPECT_EQ(-1, search(stack.get(), 8));
  EXPECT_EQ(7, search(stack.get(), 7));
  pop(stack.get());
  EXPECT_EQ(-1, search(stack.get(), 7));
}

TEST_F(SearchTest, MinusOneGivesMinusOneEitherWay) {
  const StackPtr without = makeStack(4, {7});
  const StackPtr with = makeStack(4, {-1, 7});
  ASSERT_NE(nullptr, without);
  ASSERT_NE(nullptr, with);
  EXPECT_EQ(-1, search(without.get(), -1));
  EXPECT_EQ(-1, search(with.get(), -1));
}

// A stack of `held` distinct values whose slots above the top, up to a
// whole block past it, hold kStale.
StackPtr stackWithStaleSlots(std::int32_t held) {
  constexpr std::int32_t kStaleSlots = 80;
  StackPtr stack = boundedstack::makeStack(held + kStaleSlots);
  if (stack == nullptr) {
    return stack;
  }
  for (std::int32_t slot = 0; slot < held; ++slot) {
    push(stack.get(), heldValue(slot));
  }
  for (std::int32_t slot = 0; slot < kStaleSlots; ++slot) {
    push(stack.get(), kStale);
  }
  for (std::int32_t slot = 0; slot < kStaleSlots; ++slot) {
    pop(stack.get());
  }
  return stack;
}

TEST_F(SearchTest, EveryCountFindsEverySlot) {
  for (std::int32_t held = 0; held <= kMostHeld; ++held) {
    SCOPED_TRACE(::testing::Message() << held << " held");
    const StackPtr stack = stackWithStaleSlots(held);
    ASSERT_NE(nullptr, stack);
    Values found;
    const std::string text = capture([&] {
      for (std::int32_t slot = 0; slot < held; ++slot) {
        found.push_back(search(stack.get(), heldValue(slot)));
      }
    });
    EXPECT_EQ("", text);
    for (std::int32_t slot = 0; slot < held; ++slot) {
      EXPECT_EQ(heldValue(slot), found[static_cast<std::size_t>(slot)])
          << "the value in slot " << slot;
    }
    EXPECT_EQ(held, stack->size);
  }
}

TEST_F(SearchTest, EveryCountMissesWhatIsNotHeld) {
  for (std::int32_t held = 0; held <= kMostHeld; ++held) {
    SCOPED_TRACE(::testing::Message() << held << " held");
    const StackPtr stack = stackWithStaleSlots(held);
    ASSERT_NE(nullptr, stack);
    EXPECT_EQ(-1, search(stack.get(), kStale)) << "a popped value was found";
    EXPECT_EQ(-1, search(stack.get(), 1)) << "a value never pushed was found";
    EXPECT_EQ(-1, search(stack.get(), -1));
  }
}

// The value held once, at the top: a scan whose last group stops short of
// the top misses it, and one that reads on finds the stale copies above.
TEST_F(SearchTest, EveryCountWithTheValueOnlyOnTop) {
  for (std::int32_t held = 1; held <= kMostHeld; ++held) {
    SCOPED_TRACE(::testing::Message() << held << " held");
    const StackPtr stack = stackWithStaleSlots(held - 1);
    ASSERT_NE(nullptr, stack);
    push(stack.get(), kStale);
    EXPECT_EQ(kStale, search(stack.get(), kStale));
    pop(stack.get());
    EXPECT_EQ(-1, search(stack.get(), kStale));
  }
}

// search and contains on slots right against a page that cannot be read,
// at every count: what the header compares inline must stay inside the
// held slots too. The record is made by hand around the guarded slots.
TEST(SearchGuardTest, NeverReadsOutsideTheHeldSlots) {
  const GuardedSlots guarded;
  for (std::int32_t held = 0; held <= kMostHeld; ++held) {
    for (std::int32_t offset = 0; offset < 4; ++offset) {
      for (const bool atEnd : {true, false}) {
        SCOPED_TRACE(::testing::Message()
                     << held << " held, " << offset << " slots from the guard "
                     << (atEnd ? "after" : "before"));
        for (std::int32_t* slot = guarded.first(); slot != guarded.end();
             ++slot) {
          *slot = kStale;
        }
        std::int32_t* const items =
            atEnd ? guarded.end() - offset - held : guarded.first() + offset;
        for (std::int32_t slot = 0; slot < held; ++slot) {
          items[slot] = heldValue(slot);
        }
        const boundedstack::Stack stack{items, held, held,
                                        held > 0 ? items[held - 1] : -1};
        for (std::int32_t slot = 0; slot < held; ++slot) {
          ASSERT_TRUE(contains(&stack, heldValue(slot))) << "slot " << slot;
        }
        ASSERT_FALSE(contains(&stack, kStale)) << "a slot outside was read";
        ASSERT_EQ(-1, search(&stack, kStale));
      }
    }
  }
}

// search as the 2.0.0 header defined it, and as programs built against it
// still call it: the first 8 held values compared inline, the rest handed
// to holds. It must keep working with this library.
std::int32_t searchAsIn200(const boundedstack::Stack* stack,
                           std::int32_t value) {
  const std::int32_t size = stack->size;
  std::int32_t slot = 0;
  for (; slot < size && slot < 8; ++slot) {
    if (stack->items[slot] == value) {
      return value;
    }
  }
  if (slot < size && boundedstack::stack_internal::holds(stack->items + slot,
                                                         size - slot, value)) {
    return value;
  }
  return -1;
}

TEST_F(SearchTest, TheInlineBodyOf200AgreesAtEveryCount) {
  for (std::int32_t held = 0; held <= kMostHeld; ++held) {
    SCOPED_TRACE(::testing::Message() << held << " held");
    const StackPtr stack = stackWithStaleSlots(held);
    ASSERT_NE(nullptr, stack);
    for (std::int32_t slot = 0; slot < held; ++slot) {
      ASSERT_EQ(heldValue(slot), searchAsIn200(stack.get(), heldValue(slot)));
    }
    ASSERT_EQ(-1, searchAsIn200(stack.get(), kStale));
    ASSERT_EQ(-1, searchAsIn200(stack.get(), 1));
  }
}

// The library's part of search, from every alignment: search hands it
// slots from a heap array, which start aligned, so only here does it meet
// slots that do not. The slots just before and just after the ones it is
// given hold values that it must not find.
TEST(HoldsTest, EveryAlignmentAndCount) {
  constexpr std::int32_t kMostAlignment = 4;
  std::vector<std::int32_t> slots(kMostHeld + 2 * kMostAlignment);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i] = heldValue(static_cast<std::int32_t>(i));
  }
  for (std::int32_t offset = 1; offset <= kMostAlignment; ++offset) {
    for (std::int32_t count = 0; count <= kMostHeld; ++count) {
      SCOPED_TRACE(::testing::Message()
                   << count << " slots from slot " << offset);
      const std::int32_t* const first = slots.data() + offset;
      for (std::int32_t slot = 0; slot < count; ++slot) {
        EXPECT_TRUE(
            boundedstack::stack_internal::holds(first, count, first[slot]))
            << "slot " << slot;
      }
      EXPECT_FALSE(boundedstack::stack_internal::holds(first, count, first[-1]))
          << "the slot before the first was read";
      EXPECT_FALSE(
          boundedstack::stack_internal::holds(first, count, first[count]))
          << "the slot after the last was read";
    }
  }
}

}  // namespace
