// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// BOUNDEDSTACK_API marks each function that the library exports. The library
// is built with hidden visibility, so a shared build exports what carries this
// mark and nothing else; in a static build the mark changes nothing.

#ifndef BOUNDEDSTACK_EXPORT_H_
#define BOUNDEDSTACK_EXPORT_H_

#if defined(__GNUC__) || defined(__clang__)
#define BOUNDEDSTACK_API __attribute__((visibility("default")))
#else
#define BOUNDEDSTACK_API
#endif

#endif  // BOUNDEDSTACK_EXPORT_H_
