// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

#include "support/refusal_hook.h"

#include "boundedstack/boundedstack.h"
#include "support/refusal_text.h"

namespace refusal_hook {
namespace {

// Null except while a captured call runs: StreamCapture sets both before the call and clears them
// after it.
Listener current = nullptr;
void* current_context = nullptr;

}  // namespace

void listen(Listener listener, void* context) {
  current = listener;
  current_context = context;
}

}  // namespace refusal_hook

extern "C" void boundedstack_on_refusal(boundedstack_refusal what) {
  // A value of neither kind gets a line unlike both texts, so a comparison with either fails.
  const char* message = what == BOUNDEDSTACK_REFUSED_FULL ? kFullText
                        : what == BOUNDEDSTACK_REFUSED_EMPTY
                            ? kEmptyText
                            : "hook: unknown\n";
  // A refusal outside a captured call, say in a fixture's pushes, is dropped here.
  if (refusal_hook::current != nullptr) {
    refusal_hook::current(refusal_hook::current_context, message);
  }
}
