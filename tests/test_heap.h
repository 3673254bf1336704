// A heap for the unit built with STACK_TEST_HEAP: it refuses the request the
// test names, and it checks every release against the blocks it handed out.

#ifndef TEST_HEAP_H_
#define TEST_HEAP_H_

#include <cstddef>

namespace test_heap {

// Starts counting afresh: forgets the requests made so far, and refuses the
// `refused`-th request from now on (1 is the next one; 0 refuses none).
void reset(int refused);

// Requests made since the last reset, refused ones included.
int requests();

// Blocks handed out and not yet released.
std::size_t liveBlocks();

// Releases of a block that was never handed out, or was already released.
int badReleases();

}  // namespace test_heap

#endif  // TEST_HEAP_H_
