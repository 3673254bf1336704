// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The first choice of path, on tables of the tests' own: what
// BOUNDEDSTACK_PATH asks for is taken only where the processor can run it,
// and the line written when it is not.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "paths/paths.h"

namespace {

using boundedstack::stack_internal::Path;
using boundedstack::stack_internal::pathFor;
using boundedstack::stack_internal::refusalLine;

bool yes() { return true; }
bool no() { return false; }

// "wide" is built but cannot run here, as AVX2 on a processor without it.
const Path kTable[] = {
    {"scalar", "", "", nullptr, nullptr, yes},
    {"narrow", "", "", nullptr, nullptr, yes},
    {"wide", "", "", nullptr, nullptr, no},
};
// Has to equal the number of entries in kTable, since pathFor and refusalLine get the table as a
// bare pointer with this count.
constexpr int kCount = 3;

struct ChoiceCase {
  const char* name;
  const char* forced;  // BOUNDEDSTACK_PATH, or null where unset
  const char* chosen;
  bool refused;
};

// With nothing asked for, the expected choice is the last entry whose check says yes: "narrow", as
// "wide" comes later but says no. A refused request falls back to that same entry, and an empty
// string counts as unset, not as refused.
const ChoiceCase kChoiceCases[] = {
    {"Unset", nullptr, "narrow", false},
    {"Empty", "", "narrow", false},
    {"FirstUsable", "scalar", "scalar", false},
    {"LastUsable", "narrow", "narrow", false},
    {"BuiltButNotUsable", "wide", "narrow", true},
    {"Unknown", "sse3", "narrow", true},
    {"CaseMatters", "SCALAR", "narrow", true},
    {"NoPrefixMatch", "scal", "narrow", true},
    {"NoTrailingSpace", "scalar ", "narrow", true},
};

class ChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoiceTest, TakesWhatRunsHere) {
  // Starts as the opposite of the expected answer, so a pathFor that leaves the flag untouched
  // fails in every case.
  bool refused = !GetParam().refused;
  const Path& path = pathFor(kTable, kCount, GetParam().forced, &refused);
  EXPECT_STREQ(GetParam().chosen, path.id);
  EXPECT_EQ(GetParam().refused, refused);
}

INSTANTIATE_TEST_SUITE_P(Forced, ChoiceTest, ::testing::ValuesIn(kChoiceCases),
                         [](const ::testing::TestParamInfo<ChoiceCase>& test) {
                           return std::string(test.param.name);
                         });

TEST(ChoiceTest, OnlyTheFirstUsableWhereNothingElseRuns) {
  const Path table[] = {{"scalar", "", "", nullptr, nullptr, yes},
                        {"wide", "", "", nullptr, nullptr, no}};
  bool refused = false;
  EXPECT_STREQ("scalar", pathFor(table, 2, nullptr, &refused).id);
  EXPECT_STREQ("scalar", pathFor(table, 2, "wide", &refused).id);
  EXPECT_TRUE(refused);
}

// The '#' filling makes a missing terminator show: strlen would then run to the string's own end
// and give `room`, which cannot both equal `length` and leave it below `room`.
std::string lineFor(const char* forced, std::size_t room = 160) {
  std::string line(room, '#');
  const std::size_t length =
      refusalLine(line.data(), room, forced, kTable, kCount);
  EXPECT_EQ(std::strlen(line.c_str()), length);
  EXPECT_LT(length, room);
  return line.substr(0, length);
}

TEST(RefusalLineTest, NamesWhatWasAskedAndWhatRuns) {
  EXPECT_EQ(
      "boundedstack: BOUNDEDSTACK_PATH=wide is not a path this processor can "
      "run; usable: scalar narrow; running narrow\n",
      lineFor("wide"));
}

TEST(RefusalLineTest, OneLineWhateverWasAsked) {
  EXPECT_EQ(
      "boundedstack: BOUNDEDSTACK_PATH=a?b?c is not a path this processor "
      "can run; usable: scalar narrow; running narrow\n",
      lineFor("a\nb\tc"));
  // Of the 1000 characters asked for, 32 are shown and "..." stands for the rest.
  const std::string longAsk(1000, 'x');
  EXPECT_EQ("boundedstack: BOUNDEDSTACK_PATH=" + std::string(32, 'x') +
                "... is not a path this processor can run; usable: scalar "
                "narrow; running narrow\n",
            lineFor(longAsk.c_str()));
}

TEST(RefusalLineTest, BytesOutsidePrintableAsciiShownAsQuestionMarks) {
  // Replacement goes byte by byte: 0x7f gives one mark, and the two bytes after it, a single
  // character in UTF-8, give two.
  EXPECT_EQ(
      "boundedstack: BOUNDEDSTACK_PATH=??? is not a path this processor can "
      "run; usable: scalar narrow; running narrow\n",
      lineFor("\x7f\xc3\xa9"));
  EXPECT_EQ(
      "boundedstack: BOUNDEDSTACK_PATH= is not a path this processor can "
      "run; usable: scalar narrow; running narrow\n",
      lineFor(nullptr));
}

TEST(RefusalLineTest, CutToTheRoomGiven) {
  const std::string whole = lineFor("wide");
  // Room 2 is the least that holds a newline and the terminator; at 1 the line would be empty, and
  // size() - 1 and back() below would break. The last four rooms fit the whole line.
  for (std::size_t room = 2; room <= whole.size() + 4; ++room) {
    SCOPED_TRACE(room);
    const std::string line = lineFor("wide", room);
    EXPECT_EQ(std::min(room - 1, whole.size()), line.size());
    // The last character is compared apart, because in a cut line the newline takes the place of
    // text: room 10 gives 8 characters of the whole line, then '\n'.
    EXPECT_EQ(whole.substr(0, line.size() - 1),
              line.substr(0, line.size() - 1));
    EXPECT_EQ('\n', line.back());
  }
}

}  // namespace
