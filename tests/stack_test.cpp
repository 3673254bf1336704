/*
 * Checks the plain stack operations one at a time, comparing returned values, the exact text
 * written to standard output and the fields of the record after the call. Most tests build a stack
 * through the fixture's makeStack, assert that it is not null before touching it, run the call
 * under test inside capture, then read the record directly. Emptiness is judged by size, because
 * topValue is -1 both for an empty stack and for one with -1 on top. Parameterized suites cover
 * capacities and printed lines; the last group repeats the operations with -1 held.
 */
#include "boundedstack/stack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "stack_fixture.h"

namespace {

using Values = std::vector<std::int32_t>;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// createStack ------------------------------------------------------------

class CreateStackTest : public StackTest,
                        public ::testing::WithParamInterface<std::int32_t> {};

// Runs once for each capacity listed in the instantiation below, 0 included: a stack without room
// is still a valid stack, not a refusal.
TEST_P(CreateStackTest, StartsEmpty) {
  const std::int32_t capacity = GetParam();
  const StackPtr stack = makeStack(capacity);
  ASSERT_NE(nullptr, stack);
  EXPECT_EQ(capacity, stack->capacity);
  EXPECT_EQ(0, stack->size);
  EXPECT_EQ(-1, stack->topValue);
  // For capacity 0 the items pointer is left unchecked, so the test accepts either a null or a
  // non-null array there.
  if (capacity > 0) {
    EXPECT_NE(nullptr, stack->items);
  }
}

INSTANTIATE_TEST_SUITE_P(Capacities, CreateStackTest,
                         ::testing::Values(0, 1, 3, 8, 100000));

class CreateStackNegativeTest : public ::testing::TestWithParam<std::int32_t> {
};

TEST_P(CreateStackNegativeTest, GivesNull) {
  EXPECT_EQ(nullptr, createStack(GetParam()));
}

// -1 is the negative closest to the accepted 0 and kMin the farthest from it, so both ends of the
// refused range are tried.
INSTANTIATE_TEST_SUITE_P(Capacities, CreateStackNegativeTest,
                         ::testing::Values(-1, -8, kMin));

// deleteStack ------------------------------------------------------------

TEST(DeleteStackTest, ReturnsZero) {
  // Held by a raw pointer because the test releases the stack itself to see the result; an owning
  // pointer would release it again at the end of the scope.
  Stack* stack = createStack(4);
  ASSERT_NE(nullptr, stack);
  push(stack, 1);
  EXPECT_EQ(0, deleteStack(stack));
}

TEST(DeleteStackTest, CapacityZero) {
  Stack* stack = createStack(0);
  ASSERT_NE(nullptr, stack);
  EXPECT_EQ(0, deleteStack(stack));
}

TEST(DeleteStackTest, NullIsIgnored) { EXPECT_EQ(0, deleteStack(nullptr)); }

// push -------------------------------------------------------------------

using PushTest = StackTest;

TEST_F(PushTest, StoresOnTop) {
  const StackPtr stack = makeStack(3);
  ASSERT_NE(nullptr, stack);
  for (const std::int32_t value : {7, 8, 9}) {
    // The empty string is part of the check: a push that succeeds must write nothing at all.
    EXPECT_EQ("", capture([&] { push(stack.get(), value); }));
    EXPECT_EQ(value, stack->topValue);
  }
  // heldValues takes its length from size, so this one comparison checks size, order and contents:
  // three pushes must give exactly three values, bottom first.
  EXPECT_EQ((Values{7, 8, 9}), heldValues(*stack));
  EXPECT_EQ(3, stack->capacity);
}

TEST_F(PushTest, Full) {
  const StackPtr stack = makeStack(3, {7, 8, 9});
  ASSERT_NE(nullptr, stack);
  // The refused 10 must leave no trace: size stays 3, which equals the capacity, and 9 stays on
  // top.
  EXPECT_EQ("Stack is full\n", capture([&] { push(stack.get(), 10); }));
  EXPECT_EQ(3, stack->size);
  EXPECT_EQ(9, stack->topValue);
  EXPECT_EQ((Values{7, 8, 9}), heldValues(*stack));
}

TEST_F(PushTest, AcceptsAgainAfterPop) {
  const StackPtr stack = makeStack(3, {7, 8, 9});
  ASSERT_NE(nullptr, stack);
  pop(stack.get());
  EXPECT_EQ("", capture([&] { push(stack.get(), 10); }));
  // The new value takes the slot the pop gave up: size goes 3, 2, 3, and 10 replaces 9 above the
  // untouched 7 and 8.
  EXPECT_EQ((Values{7, 8, 10}), heldValues(*stack));
  EXPECT_EQ(10, stack->topValue);
}

TEST_F(PushTest, CapacityZero) {
  const StackPtr stack = makeStack(0);
  ASSERT_NE(nullptr, stack);
  // With capacity 0 the stack is full and empty at once, so the first push is already refused.
  // Trying -1 as well shows that the answer does not depend on the value matching topValue.
  for (const std::int32_t value : {5, -1, 0}) {
    EXPECT_EQ("Stack is full\n", capture([&] { push(stack.get(), value); }));
  }
  EXPECT_EQ(0, stack->size);
  EXPECT_EQ(-1, stack->topValue);
}

TEST_F(PushTest, CapacityOne) {
  const StackPtr stack = makeStack(1);
  ASSERT_NE(nullptr, stack);
  EXPECT_EQ("", capture([&] { push(stack.get(), 4); }));
  EXPECT_EQ("Stack is full\n", capture([&] { push(stack.get(), 5); }));
  EXPECT_EQ((Values{4}), heldValues(*stack));
  EXPECT_EQ(4, stack->topValue);
}

TEST_F(PushTest, ExtremeAndNegativeValues) {
  // Five values for a capacity of 5, so the last push fills the stack exactly. That last value is
  // -1, which must be stored and counted like the others although topValue then reads as it does
  // on an empty stack.
  const Values values{kMin, -7, 0, kMax, -1};
  const StackPtr stack = makeStack(5);
  ASSERT_NE(nullptr, stack);
  for (const std::int32_t value : values) {
    EXPECT_EQ("", capture([&] { push(stack.get(), value); }));
    EXPECT_EQ(value, stack->topValue);
  }
  EXPECT_EQ(values, heldValues(*stack));
}

// pop --------------------------------------------------------------------

using PopTest = StackTest;

TEST_F(PopTest, ExposesTheValueBelow) {
  const StackPtr stack = makeStack(8, {7, 8, 9});
  ASSERT_NE(nullptr, stack);
  EXPECT_EQ("", capture([&] { pop(stack.get()); }));
  EXPECT_EQ((Values{7, 8}), heldValues(*stack));
  EXPECT_EQ(8, stack->topValue);
  // This 8 is the capacity given to makeStack, which a pop must not change; the 8 before it is the
  // value uncovered when 9 was removed.
  EXPECT_EQ(8, stack->capacity);
}

TEST_F(PopTest, LastValueLeavesItEmpty) {
  const StackPtr stack = makeStack(8, {7});
  ASSERT_NE(nullptr, stack);
  EXPECT_EQ("", capture([&] { pop(stack.get()); }));
  EXPECT_EQ(0, stack->size);
  // With no value below to expose, topValue has to return to -1 rather than keep the popped 7.
  EXPECT_EQ(-1, stack->topValue);
}

TEST_F(PopTest, FromFull) {
  const StackPtr stack = makeStack(2, {3, 4});
  ASSERT_NE(nullptr, stack);
  EXPECT_EQ("", capture([&] { pop(stack.get()); }));
  EXPECT_EQ((Values{3}), heldValues(*stack));
  EXPECT_EQ(3, stack->topValue);
}

TEST_F(PopTest, Empty) {
  const StackPtr stack = makeStack(8, {7});
  ASSERT_NE(nullptr, stack);
  pop(stack.get());
  // Popping twice shows that a refused pop changes nothing: size must stay at 0 and not go below
  // it, and the second attempt must get the same message.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ("Stack is empty\n", capture([&] { pop(stack.get()); }));
    EXPECT_EQ(0, stack->size);
    EXPECT_EQ(-1, stack->topValue);
  }
}

TEST_F(PopTest, CapacityZero) {
  const StackPtr stack = makeStack(0);
  ASSERT_NE(nullptr, stack);
  EXPECT_EQ("Stack is empty\n", capture([&] { pop(stack.get()); }));
  EXPECT_EQ(0, stack->size);
}

// peek -------------------------------------------------------------------

using PeekTest = StackTest;

TEST_F(PeekTest, ReturnsTopAndChangesNothing) {
  const StackPtr stack = makeStack(8, {7, 8});
  ASSERT_NE(nullptr, stack);
  std::int32_t top = 0;
  EXPECT_EQ("", capture([&] { top = peek(stack.get()); }));
  EXPECT_EQ(8, top);
  EXPECT_EQ((Values{7, 8}), heldValues(*stack));
  EXPECT_EQ(8, stack->topValue);
}

TEST_F(PeekTest, AfterPop) {
  const StackPtr stack = makeStack(8, {7, 8});
  ASSERT_NE(nullptr, stack);
  pop(stack.get());
  EXPECT_EQ(7, peek(stack.get()));
}

TEST_F(PeekTest, ExtremeValues) {
  // -1 is absent because peek also returns it for an empty stack; MinusOneTest covers it, telling
  // the two apart by the text written.
  for (const std::int32_t value : {kMin, kMax, 0, -2}) {
    SCOPED_TRACE(value);
    const StackPtr stack = makeStack(1, {value});
    ASSERT_NE(nullptr, stack);
    std::int32_t top = 0;
    EXPECT_EQ("", capture([&] { top = peek(stack.get()); }));
    EXPECT_EQ(value, top);
  }
}

TEST_F(PeekTest, Empty) {
  // Three ways of being empty: never filled, filled and popped again, and without any room. The
  // second once held 7, so an answer of 7 there would mean that peek used a value already removed.
  const StackPtr fresh = makeStack(8);
  const StackPtr emptied = makeStack(8, {7});
  const StackPtr zero = makeStack(0);
  ASSERT_NE(nullptr, fresh);
  ASSERT_NE(nullptr, emptied);
  ASSERT_NE(nullptr, zero);
  pop(emptied.get());
  for (const Stack* stack : {fresh.get(), emptied.get(), zero.get()}) {
    SCOPED_TRACE(stack->capacity);
    // Starts at 0 so that the expected -1 can only have come from peek.
    std::int32_t top = 0;
    EXPECT_EQ("Stack is empty\n", capture([&] { top = peek(stack); }));
    EXPECT_EQ(-1, top);
    EXPECT_EQ(0, stack->size);
  }
}

// search -----------------------------------------------------------------

using SearchTest = StackTest;

// Each value is held once, so that every slot, bottom and top included, has
// to be found.
TEST_F(SearchTest, FindsHeldValueWhereverItLies) {
  // Six values in a stack of eight, with the extremes in inner slots. -1 is left out, since search
  // returns it for a missing value and a hit could not be told from a miss.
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
  // The result is the value itself, not a slot or a count: 7 lies in slots 0, 2 and 3, and the
  // answer is still 7.
  EXPECT_EQ(7, search(stack.get(), 7));
  EXPECT_EQ(8, search(stack.get(), 8));
}

TEST_F(SearchTest, Missing) {
  const StackPtr stack = makeStack(8, {7, 8});
  ASSERT_NE(nullptr, stack);
  // 6 and 9 lie just outside the held 7 and 8, and -7 differs from a held value only in sign.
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
  // The fresh stack has eight slots but a size of 0, so whatever the unused slots contain, a 0
  // among them must not count as held.
  EXPECT_EQ(-1, search(fresh.get(), 0));
  EXPECT_EQ(-1, search(zero.get(), 0));
}

TEST_F(SearchTest, PoppedValuesAreNeverFound) {
  const StackPtr stack = makeStack(8, {7, 8, 9});
  ASSERT_NE(nullptr, stack);
  pop(stack.get());
  pop(stack.get());
  // Two pops take size from 3 to 1, so only slot 0 may still be searched, whether or not 8 and 9
  // remain in the array above it.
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
  // The first stack lacks -1 and the second holds it, yet both calls return -1: the result alone
  // cannot tell whether -1 is held.
  EXPECT_EQ(-1, search(without.get(), -1));
  EXPECT_EQ(-1, search(with.get(), -1));
}

// printStack -------------------------------------------------------------

struct PrintCase {
  const char* name;
  Values values;
  // The whole expected output: each value is followed by a space, the last one included, and then
  // comes the newline.
  std::string line;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one StackTest already has.
class PrintStackTest : public StackTest,
                       public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PrintStackTest, WritesBottomToTop) {
  const PrintCase& c = GetParam();
  const StackPtr stack = makeStack(8);
  ASSERT_NE(nullptr, stack);
  for (const std::int32_t value : c.values) {
    push(stack.get(), value);
  }
  EXPECT_EQ(c.line, capture([&] { printStack(stack.get()); }));
  EXPECT_EQ(c.values, heldValues(*stack));
}

// Each case must fit the capacity of 8 that the test body uses, as a ninth value would be refused
// and the comparison would fail. An empty stack prints just the newline.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintStackTest,
    ::testing::ValuesIn(std::vector<PrintCase>{
        {"Empty", {}, "\n"},
        {"One", {7}, "7 \n"},
        {"Two", {7, 9}, "7 9 \n"},
        {"NegativeValues", {-5, 0, -12}, "-5 0 -12 \n"},
        {"MinusOne", {-1}, "-1 \n"},
        {"Extremes", {kMin, kMax}, "-2147483648 2147483647 \n"},
        {"Full", {1, 2, 3, 4, 5, 6, 7, 8}, "1 2 3 4 5 6 7 8 \n"},
    }));

using PrintStackStateTest = StackTest;

TEST_F(PrintStackStateTest, PoppedValuesAreNotPrinted) {
  const StackPtr stack = makeStack(8, {7, 8});
  ASSERT_NE(nullptr, stack);
  pop(stack.get());
  EXPECT_EQ("7 \n", capture([&] { printStack(stack.get()); }));
}

TEST_F(PrintStackStateTest, CapacityZero) {
  const StackPtr stack = makeStack(0);
  ASSERT_NE(nullptr, stack);
  EXPECT_EQ("\n", capture([&] { printStack(stack.get()); }));
}

// -1 as an ordinary value --------------------------------------------------

using MinusOneTest = StackTest;

TEST_F(MinusOneTest, PeekReturnsItSilently) {
  const StackPtr stack = makeStack(4, {5, -1});
  ASSERT_NE(nullptr, stack);
  std::int32_t top = 0;
  EXPECT_EQ("", capture([&] { top = peek(stack.get()); }));
  // The silence is what marks this -1 as a held value; on an empty stack the same result comes
  // with a message.
  EXPECT_EQ(-1, top);
  EXPECT_EQ(2, stack->size);
}

TEST_F(MinusOneTest, PopRemovesIt) {
  const StackPtr stack = makeStack(4, {5, -1});
  ASSERT_NE(nullptr, stack);
  EXPECT_EQ("", capture([&] { pop(stack.get()); }));
  EXPECT_EQ((Values{5}), heldValues(*stack));
  EXPECT_EQ(5, stack->topValue);
}

TEST_F(MinusOneTest, PopDownOntoIt) {
  const StackPtr stack = makeStack(4, {-1, 5});
  ASSERT_NE(nullptr, stack);
  pop(stack.get());
  // topValue is now -1 while size is 1, so the peek and pop that follow succeed silently only if
  // they judge emptiness by size.
  EXPECT_EQ(-1, stack->topValue);
  std::int32_t top = 0;
  EXPECT_EQ("", capture([&] { top = peek(stack.get()); }));
  EXPECT_EQ(-1, top);
  EXPECT_EQ("", capture([&] { pop(stack.get()); }));
  EXPECT_EQ(0, stack->size);
}

// A full stack with -1 on top must not get stuck.
TEST_F(MinusOneTest, FullWithItOnTop) {
  const StackPtr stack = makeStack(1, {-1});
  ASSERT_NE(nullptr, stack);
  // Size 1 equals capacity 1, so the push is refused even though topValue looks like that of an
  // empty stack. The pop must then free the slot, and the second push of 3 must fill it.
  EXPECT_EQ("Stack is full\n", capture([&] { push(stack.get(), 3); }));
  EXPECT_EQ("", capture([&] { pop(stack.get()); }));
  EXPECT_EQ(0, stack->size);
  EXPECT_EQ("", capture([&] { push(stack.get(), 3); }));
  EXPECT_EQ((Values{3}), heldValues(*stack));
  EXPECT_EQ(3, stack->topValue);
}

}  // namespace
