#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
"""Writes the fuzzer's seed corpus: each file holds the steps its name says.

FuzzedDataProvider takes integers from the end of the input, most
significant byte first, so the bytes of each seed are written in the order
stack_fuzz.cpp takes them and then reversed. The constants below follow
stack_fuzz.cpp and model_check.h; change them together.

    python3 fuzz/write_corpus.py fuzz/corpus
"""

import pathlib
import sys

MAX_SMALL_CAPACITY = 16
MAX_CAPACITY = 5000
MAX_RUN = 64
# The picks of stack_fuzz.cpp, in order, with their weights.
PICKS = [("push", 8), ("pop", 8), ("peek", 4), ("search", 6), ("print", 1), ("run", 3),
         ("try-push", 3), ("try-pop", 3), ("try-peek", 2)]
# pickValue's kinds: -1, 0, the minimum, the maximum, small, and any value.
KINDS = {"minus-one": 0, "zero": 1, "min": 2, "max": 3, "small": 4, "any": 5}


class Seed:
    def __init__(self, capacity, over_an_array=False):
        self.taken = []  # the bytes in the order the fuzzer takes them
        large = capacity > MAX_SMALL_CAPACITY
        self.integer(int(large), 255)
        self.integer(capacity, MAX_CAPACITY if large else MAX_SMALL_CAPACITY)
        self.integer(int(over_an_array), 255)

    def integer(self, value, range_):
        """What ConsumeIntegralInRange(0, range_) takes to give `value`."""
        count = 0
        while count < 8 and range_ >> (8 * count) > 0:
            count += 1
        for shift in reversed(range(count)):
            self.taken.append(value >> (8 * shift) & 0xFF)

    def pick(self, name):
        start = 0
        for pick, weight in PICKS:
            if pick == name:
                break
            start += weight
        self.integer(start, sum(weight for _, weight in PICKS) - 1)

    def value(self, kind, raw=0):
        self.integer(KINDS[kind], len(KINDS) - 1)
        self.integer(raw & 0xFFFFFFFF, 0xFFFFFFFF)

    def push(self, kind, raw=0):
        self.pick("push")
        self.value(kind, raw)
        return self

    def try_push(self, kind, raw=0):
        self.pick("try-push")
        self.value(kind, raw)
        return self

    def search(self, kind, raw=0):
        self.pick("search")
        self.value(kind, raw)
        return self

    def run(self, count, kind, first=0):
        self.pick("run")
        self.integer(count - 1, MAX_RUN - 1)
        self.value(kind, first)
        return self

    def op(self, name):
        self.pick(name)
        return self

    def data(self):
        return bytes(reversed(self.taken))


def seeds():
    yield "capacity-zero", (
        Seed(0).push("any", 5).op("pop").op("peek").op("print").search("zero")
    )
    yield "empty-capacity-8", (
        Seed(8).op("peek").op("pop").op("print").search("any", 7)
    )
    yield "extremes-and-search", (
        Seed(8).push("min").push("max").push("zero").search("max")
        .search("min").search("minus-one").op("print")
    )
    yield "minus-one-on-top", (
        Seed(4).push("minus-one").op("peek").op("pop").op("peek")
        .push("minus-one").push("any", 3).op("peek").op("print")
    )
    yield "push-until-full", (
        Seed(3).push("any", 1).push("any", 2).push("any", 3).push("any", 4)
        .op("pop").push("any", 5).op("print")
    )
    # 512 values of ten digits: a line of over 5 KiB, past printStack's
    # 4 KiB buffer, and searches across many blocks.
    long_line = Seed(1000)
    for run in range(8):
        long_line.run(64, "any", 1000000000 + 64 * run)
    yield "long-line", (
        long_line.op("print").search("any", 1000000000).search("any", 1000000511)
        .search("any", 7).op("pop").search("any", 1000000511).op("print")
    )
    yield "try-operations-over-an-array", (
        Seed(2, over_an_array=True).op("try-pop").op("try-peek")
        .try_push("minus-one").try_push("max").try_push("any", 9).op("try-peek")
        .op("try-pop").op("try-pop").op("try-pop").push("min").op("print")
    )
    yield "full-large-stack", (
        Seed(100).run(64, "small").run(37, "any", 1).op("peek")
        .search("small", 3).search("any", 37).op("pop").op("print")
    )


def main():
    folder = pathlib.Path(sys.argv[1])
    for name, seed in seeds():
        (folder / name).write_bytes(seed.data())


if __name__ == "__main__":
    main()
