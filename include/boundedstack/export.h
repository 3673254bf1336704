// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// BOUNDEDSTACK_API marks each function that a shared build of the library
// exports; the library is built with hidden visibility, so it exports that
// and nothing else. On Windows the mark is dllexport while the DLL builds
// (BOUNDEDSTACK_BUILDING_DLL) and dllimport for its users. A static library
// exports nothing of its own: BOUNDEDSTACK_STATIC, which the CMake target
// and boundedstack.pc give its users, makes the mark empty, so a shared
// library of a user's that links it shows only the user's symbols.

#ifndef BOUNDEDSTACK_EXPORT_H_
#define BOUNDEDSTACK_EXPORT_H_

#if defined(BOUNDEDSTACK_STATIC)
#define BOUNDEDSTACK_API
#elif defined(_WIN32) || defined(__CYGWIN__)
#if defined(BOUNDEDSTACK_BUILDING_DLL)
#define BOUNDEDSTACK_API __declspec(dllexport)
#else
#define BOUNDEDSTACK_API __declspec(dllimport)
#endif
#elif defined(__GNUC__) || defined(__clang__)
#define BOUNDEDSTACK_API __attribute__((visibility("default")))
#else
#define BOUNDEDSTACK_API
#endif

#endif  // BOUNDEDSTACK_EXPORT_H_
