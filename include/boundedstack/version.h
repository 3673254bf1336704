// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The library's version, for a program to test at compile time. These three
// lines are the one place it is written: the build reads them for the CMake
// package, the pkg-config file, the shared library's name and the release
// archive. A new major version is an incompatible change of the API or the
// ABI; it also renames the inline namespace (v2 for 2.x.y) and the shared
// library's SONAME.

#ifndef BOUNDEDSTACK_VERSION_H_
#define BOUNDEDSTACK_VERSION_H_

#define BOUNDEDSTACK_VERSION_MAJOR 2
#define BOUNDEDSTACK_VERSION_MINOR 3
#define BOUNDEDSTACK_VERSION_PATCH 0

#endif  // BOUNDEDSTACK_VERSION_H_
