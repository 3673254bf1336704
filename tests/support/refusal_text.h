// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// What a refusal shows in a capture of standard output, in each setting of
// BOUNDEDSTACK_REFUSALS: its message, which the library writes (stdout); a
// line that the tests' hook puts in the capture at the refusal's place
// (hook, support/refusal_hook.h), unlike any message, so that a message
// written as well as or instead of the hook's call shows; nothing (none).

#ifndef BOUNDEDSTACK_TESTS_REFUSAL_TEXT_H_
#define BOUNDEDSTACK_TESTS_REFUSAL_TEXT_H_

#include "boundedstack/stack.h"

#if defined(BOUNDEDSTACK_REFUSALS_HOOK)
constexpr const char* kFullText = "hook: full\n";
constexpr const char* kEmptyText = "hook: empty\n";
#elif defined(BOUNDEDSTACK_REFUSALS_NONE)
constexpr const char* kFullText = "";
constexpr const char* kEmptyText = "";
#else
constexpr const char* kFullText = "Stack is full\n";
constexpr const char* kEmptyText = "Stack is empty\n";
#endif

#endif  // BOUNDEDSTACK_TESTS_REFUSAL_TEXT_H_
