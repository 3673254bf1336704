// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// Internal: what a refusal of push, pop or peek does, as the library was
// built to do it (BOUNDEDSTACK_REFUSALS in settings.h), and the names that
// choice gives them. Not for callers; stack.h includes it.

#ifndef BOUNDEDSTACK_DETAIL_REFUSALS_H_
#define BOUNDEDSTACK_DETAIL_REFUSALS_H_

#if defined(__has_include)
#if __has_include("boundedstack/settings.h")
#include "boundedstack/settings.h"
#endif
#endif

// push, pop and peek, their StackPtr forms, and the library functions they
// call on a refusal, are declared between these two. With the hook or with
// nothing, that is an inline namespace of the choice's own, so that a unit
// built with one choice and a library built with another do not link; with
// standard output (the default), it is nothing, and the names are those of
// every earlier 2.x release.
#if defined(BOUNDEDSTACK_REFUSALS_HOOK) && defined(BOUNDEDSTACK_REFUSALS_NONE)
#error "boundedstack: a refusal calls the hook or does nothing, not both"
#elif defined(BOUNDEDSTACK_REFUSALS_HOOK)
#define BOUNDEDSTACK_REFUSALS_BEGIN inline namespace refusals_hook {
#define BOUNDEDSTACK_REFUSALS_END }
#elif defined(BOUNDEDSTACK_REFUSALS_NONE)
#define BOUNDEDSTACK_REFUSALS_BEGIN inline namespace refusals_none {
#define BOUNDEDSTACK_REFUSALS_END }
#else
#define BOUNDEDSTACK_REFUSALS_BEGIN
#define BOUNDEDSTACK_REFUSALS_END
#endif

#endif  // BOUNDEDSTACK_DETAIL_REFUSALS_H_
