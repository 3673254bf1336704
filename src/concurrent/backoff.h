// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// What a call does after it lost a race for a list's head, where other
// processors run the winners: it waits a random while, up to twice as long
// after each loss. Without it, every core that lost retries at once and
// most lose again, and the head's cache line moves between cores more than
// the operations do: at 7 threads the stack ran 20 times slower. The
// randomness keeps the losers from coming back together; each call seeds
// its own from where its frame is, so that threads differ, and from the
// head it lost at, so that a thread's calls differ too. Nothing is shared.
// Not part of the library's interface.

#ifndef BOUNDEDSTACK_SRC_CONCURRENT_BACKOFF_H_
#define BOUNDEDSTACK_SRC_CONCURRENT_BACKOFF_H_

#include <stdint.h>

#if defined(__linux__)
#include <unistd.h>
#endif

namespace boundedstack {
namespace concurrent {

// A hint that this core is waiting, which lets a sibling hyperthread run
// and costs the core less power; nothing where the processor has none.
inline void pauseOnce() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__) || (defined(__arm__) && __ARM_ARCH >= 7)
  __asm__ volatile("yield" ::: "memory");
#elif defined(__powerpc64__)
  __asm__ volatile("or 27,27,27" ::: "memory");
#elif defined(__riscv)
  // Zihintpause's pause, a fence with no effect where it is not known.
  __asm__ volatile(".word 0x0100000f" ::: "memory");
#else
  __asm__ volatile("" ::: "memory");
#endif
}

// Whether the machine has other processors that may run the winner of a
// race: false where the system says it has one online (Linux), asked once;
// true where it cannot tell. With one processor, the winner is a thread
// that preempted the loser, and waiting only delays the loser further. It
// asks the machine, not the thread's affinity: a thread kept to one
// processor still races threads on the others.
inline bool severalProcessors() {
#if defined(__linux__)
  // 0: not asked yet; 1: one processor; 2: more.
  static int known = 0;
  int answer = __atomic_load_n(&known, __ATOMIC_RELAXED);
  if (answer == 0) {
    // GCOVR_EXCL_BR_START: one way on a machine
    answer = sysconf(_SC_NPROCESSORS_ONLN) == 1 ? 1 : 2;
    // GCOVR_EXCL_BR_STOP
    __atomic_store_n(&known, answer, __ATOMIC_RELAXED);
  }
  return answer == 2;
#else
  return true;
#endif
}

// The first state of a wait's random numbers, from the address of the
// caller's frame and a `salt` that changes from one call to the next (the
// tag of the head it lost at); never zero, which xorshift would keep.
//
// Seeded from the frame alone, each call of a thread drew the same waits
// as its last, and a thread whose waits fell badly against the others'
// stayed behind for good: at seven threads the slowest made 0.01 to 0.44
// of the mean; seeded from both, 0.6 to 0.9, at the same rate. Both are
// mixed so that every bit of either moves the low bits, the ones a wait
// draws: two threads' frames differ only high up, their stacks being
// megabytes apart, and calls that lost the same race have the same salt.
inline uint32_t backoffSeed(uintptr_t frame, uint32_t salt) {
  uint32_t mixed = static_cast<uint32_t>(frame >> 4) ^ (salt * 0x9e3779b1U);
  mixed ^= mixed >> 16;
  mixed *= 0x85ebca6bU;
  mixed ^= mixed >> 13;
  mixed *= 0xc2b2ae35U;
  mixed ^= mixed >> 16;
  return mixed | 1;
}

class Backoff {
 public:
  explicit Backoff(uint32_t salt)
      : state_(backoffSeed(reinterpret_cast<uintptr_t>(this), salt)) {}

  // Waits between 1 and the current limit of pauses, then doubles it;
  // waits not at all with one processor.
  void wait() {
    // Always false where the system cannot tell (cppcheck checks that form),
    // and one way on a machine.
    // cppcheck-suppress knownConditionTrueFalse
    if (!severalProcessors()) {  // GCOVR_EXCL_BR_LINE
      return;                    // GCOVR_EXCL_LINE
    }
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    for (uint32_t spins = (state_ & (limit_ - 1)) + 1; spins > 0; --spins) {
      pauseOnce();
    }
    if (limit_ < kLongest) {
      limit_ *= 2;
    }
  }

 private:
  // Up to 64 pauses after the first loss and 1024 at most, some 1.4 and
  // 22 microseconds on the benchmark's machine, where a pause takes 22 ns
  // (on Intel's since Skylake about twice as long). With 8 and 256, seven
  // threads pushing and popping with no work between made half as many
  // pairs as one thread; with these, nine tenths as many.
  static constexpr uint32_t kFirst = 64;
  static constexpr uint32_t kLongest = 1024;

  uint32_t state_;
  uint32_t limit_ = kFirst;
};

}  // namespace concurrent
}  // namespace boundedstack

#endif  // BOUNDEDSTACK_SRC_CONCURRENT_BACKOFF_H_
