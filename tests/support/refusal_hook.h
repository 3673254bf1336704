// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The tests' boundedstack_on_refusal, for a library built with
// BOUNDEDSTACK_REFUSALS=hook (support/refusal_hook.cpp, linked into every
// suite of such a build). Each refusal is handed, as its line of
// support/refusal_text.h, to the listener set here: StdoutCapture
// puts it in what it captured, at its place among the bytes written, so
// that every suite checks the hook was told of every refusal, in order,
// and that nothing was written in its place.

#ifndef BOUNDEDSTACK_TESTS_REFUSAL_HOOK_H_
#define BOUNDEDSTACK_TESTS_REFUSAL_HOOK_H_

namespace refusal_hook {

using Listener = void (*)(void* context, const char* message);

// Hands each later refusal to `listener` with `context`; null stops that.
void listen(Listener listener, void* context);

}  // namespace refusal_hook

#endif  // BOUNDEDSTACK_TESTS_REFUSAL_HOOK_H_
