// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// A heap for the unit built with test_heap.cpp in place of src/heap.cpp. It
// records the size of every request, refuses the request a test names (and
// any too large to carry its guard bytes), answers a zero-byte request with
// null (as a C heap may), and checks every release against the blocks it
// handed out, the bytes just past each block included. Whatever is still
// wrong when the process exits is reported on standard error, and the exit
// status becomes 1.

#ifndef BOUNDEDSTACK_TESTS_TEST_HEAP_H_
#define BOUNDEDSTACK_TESTS_TEST_HEAP_H_

#include <cstddef>
#include <vector>

namespace test_heap {

// Starts counting afresh: forgets the requests, bad releases and overruns so
// far, and refuses the `refused`-th request from now on (1 is the next one;
// 0 refuses none). Blocks still live stay live.
void reset(int refused);

// Requests made since the last reset, refused ones included.
int requests();

// The byte counts of those requests, in the order they were made.
const std::vector<std::size_t>& requestSizes();

// Blocks handed out and not yet released.
std::size_t liveBlocks();

// Releases of a block that was never handed out, or was already released.
int badReleases();

// Released blocks whose bytes just past the end had been written.
int overruns();

}  // namespace test_heap

#endif  // BOUNDEDSTACK_TESTS_TEST_HEAP_H_
