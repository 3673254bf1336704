// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// search and contains: what they find and what they never find, at every
// held count from none to several of search's blocks, so that each way
// through its scan is taken. Both ask whether a value is held, and each
// test of that runs through both; what only one of them does (the answer
// for -1) has tests of its own.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "boundedstack/stack.h"
#include "boundedstack/stack_ptr.h"
#include "support/guarded_slots.h"
#include "support/held_values.h"
#include "support/stack_fixture.h"

namespace {

using boundedstack::Stack;
using boundedstack::StackPtr;
using Values = std::vector<std::int32_t>;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// More held values than several blocks of search's widest comparison, and
// every count below it: the blocks, the narrower groups and the tail.
constexpr std::int32_t kMostHeld = 300;

// What the slots above the top hold in the scan tests: a value pushed and
// popped again, so that a read past the top would find it.
constexpr std::int32_t kStale = 424242;

// One way to ask whether `value` (never -1) is held.
struct Query {
  const char* name;
  bool (*holds)(const Stack* stack, std::int32_t value);
};

// search answers with the value itself or -1, and nothing else.
bool heldBySearch(const Stack* stack, std::int32_t value) {
  const std::int32_t found = search(stack, value);
  EXPECT_TRUE(found == value || found == -1) << "search gave " << found;
  return found == value;
}

bool heldByContains(const Stack* stack, std::int32_t value) {
  return contains(stack, value);
}

const Query kQueries[] = {{"Search", heldBySearch},
                          {"Contains", heldByContains}};

class QueryTest : public StackTest,
                  public ::testing::WithParamInterface<Query> {
 protected:
  static bool holds(const StackPtr& stack, std::int32_t value) {
    return GetParam().holds(stack.get(), value);
  }
};

INSTANTIATE_TEST_SUITE_P(SearchAndContains, QueryTest,
                         ::testing::ValuesIn(kQueries),
                         [](const ::testing::TestParamInfo<Query>& test) {
                           return std::string(test.param.name);
                         });

// Each value is held once, so that every slot, bottom and top included, has
// to be found.
TEST_P(QueryTest, FindsHeldValueWhereverItLies) {
  const Values held{7, kMin, 3, kMax, 0, -5};
  const StackPtr stack = makeStack(8, {7, kMin, 3, kMax, 0, -5});
  ASSERT_NE(nullptr, stack);
  for (const std::int32_t value : held) {
    SCOPED_TRACE(value);
    bool found = false;
    EXPECT_EQ("", capture([&] { found = holds(stack, value); }));
    EXPECT_TRUE(found);
  }
  EXPECT_EQ(held, heldValues(*stack));
  EXPECT_EQ(-5, stack->topValue);
}

TEST_P(QueryTest, RepeatedValue) {
  const StackPtr stack = makeStack(8, {7, 8, 7, 7});
  ASSERT_NE(nullptr, stack);
  EXPECT_TRUE(holds(stack, 7));
  EXPECT_TRUE(holds(stack, 8));
}

TEST_P(QueryTest, Missing) {
  const StackPtr stack = makeStack(8, {7, 8});
  const StackPtr empty = makeStack(8);
  const StackPtr zero = makeStack(0);
  ASSERT_NE(nullptr, stack);
  ASSERT_NE(nullptr, empty);
  ASSERT_NE(nullptr, zero);
  for (const std::int32_t value : {6, 9, -7, 0, kMin, kMax}) {
    SCOPED_TRACE(value);
    bool found = true;
    EXPECT_EQ("", capture([&] { found = holds(stack, value); }));
    EXPECT_FALSE(found);
    EXPECT_FALSE(holds(empty, value));
    EXPECT_FALSE(holds(zero, value));
  }
}

TEST_P(QueryTest, PoppedValuesAreNeverFound) {
  const StackPtr stack = makeStack(8, {7, 8, 9});
  ASSERT_NE(nullptr, stack);
  pop(stack.get());
  pop(stack.get());
  EXPECT_FALSE(holds(stack, 9));
  EXPECT_FALSE(holds(stack, 8));
  EXPECT_TRUE(holds(stack, 7));
  pop(stack.get());
  EXPECT_FALSE(holds(stack, 7));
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

TEST_P(QueryTest, EveryCountFindsEverySlot) {
  for (std::int32_t held = 0; held <= kMostHeld; ++held) {
    SCOPED_TRACE(::testing::Message() << held << " held");
    const StackPtr stack = stackWithStaleSlots(held);
    ASSERT_NE(nullptr, stack);
    std::vector<bool> found;
    const std::string text = capture([&] {
      for (std::int32_t slot = 0; slot < held; ++slot) {
        found.push_back(holds(stack, heldValue(slot)));
      }
    });
    EXPECT_EQ("", text);
    for (std::int32_t slot = 0; slot < held; ++slot) {
      EXPECT_TRUE(found[static_cast<std::size_t>(slot)])
          << "the value in slot " << slot;
    }
    EXPECT_EQ(held, stack->size);
  }
}

TEST_P(QueryTest, EveryCountMissesWhatIsNotHeld) {
  for (std::int32_t held = 0; held <= kMostHeld; ++held) {
    SCOPED_TRACE(::testing::Message() << held << " held");
    const StackPtr stack = stackWithStaleSlots(held);
    ASSERT_NE(nullptr, stack);
    EXPECT_FALSE(holds(stack, kStale)) << "a popped value was found";
    EXPECT_FALSE(holds(stack, 1)) << "a value never pushed was found";
  }
}

// The value held once, at the top: a scan whose last group stops short of
// the top misses it, and one that reads on finds the stale copies above.
TEST_P(QueryTest, EveryCountWithTheValueOnlyOnTop) {
  for (std::int32_t held = 1; held <= kMostHeld; ++held) {
    SCOPED_TRACE(::testing::Message() << held << " held");
    const StackPtr stack = stackWithStaleSlots(held - 1);
    ASSERT_NE(nullptr, stack);
    push(stack.get(), kStale);
    EXPECT_TRUE(holds(stack, kStale));
    pop(stack.get());
    EXPECT_FALSE(holds(stack, kStale));
  }
}

// On slots right against a page that cannot be read, at every count: what
// the header compares inline must stay inside the held slots too. The
// record is made by hand around the guarded slots.
TEST_P(QueryTest, NeverReadsOutsideTheHeldSlots) {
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
        const Stack stack{items, held, held, held > 0 ? items[held - 1] : -1};
        for (std::int32_t slot = 0; slot < held; ++slot) {
          ASSERT_TRUE(GetParam().holds(&stack, heldValue(slot)))
              << "slot " << slot;
        }
        ASSERT_FALSE(GetParam().holds(&stack, kStale))
            << "a slot outside was read";
      }
    }
  }
}

// -1 -----------------------------------------------------------------------

using SearchTest = StackTest;

TEST_F(SearchTest, MinusOneGivesMinusOneEitherWay) {
  const StackPtr without = makeStack(4, {7});
  const StackPtr with = makeStack(4, {-1, 7});
  ASSERT_NE(nullptr, without);
  ASSERT_NE(nullptr, with);
  EXPECT_EQ(-1, search(without.get(), -1));
  EXPECT_EQ(-1, search(with.get(), -1));
}

using ContainsTest = StackTest;

// What search cannot tell: -1 held, wherever it lies, search's inline
// slots and the library's part alike; and -1 not held.
TEST_F(ContainsTest, MinusOneWhereSearchCannotTell) {
  for (const std::int32_t held : {1, 2, 8, 9, 10, 33, 64, 100, 300}) {
    for (const std::int32_t at : {0, held / 2, held - 1}) {
      SCOPED_TRACE(::testing::Message() << "-1 at " << at << " of " << held);
      const StackPtr stack = makeStack(held);
      ASSERT_NE(nullptr, stack);
      for (std::int32_t slot = 0; slot < held; ++slot) {
        push(stack.get(), slot == at ? -1 : heldValue(slot));
      }
      EXPECT_TRUE(contains(stack.get(), -1));
      EXPECT_EQ(-1, search(stack.get(), -1));
      pop(stack.get());
      EXPECT_EQ(at != held - 1, contains(stack.get(), -1));
    }
  }
  const StackPtr empty = makeStack(8);
  const StackPtr zero = makeStack(0);
  const StackPtr other = makeStack(8, {7, 8});
  for (const StackPtr* stack : {&empty, &zero, &other}) {
    ASSERT_NE(nullptr, *stack);
    EXPECT_FALSE(contains(stack->get(), -1));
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
