#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
"""Turns one run of stack-bench into the tables of docs/performance.md.

  ./build/bench/stack-bench --benchmark_out=run.json --benchmark_out_format=json
  bench/report.py run.json            every table
  bench/report.py --search run.json   only the search ratios, a line

Each figure is the median of the run's repetitions; a ratio is the stack's
time over its alternative's, lower is better.
"""

import collections
import json
import sys


def medians(path):
    run = json.load(open(path))
    times = collections.defaultdict(dict)
    for benchmark in run["benchmarks"]:
        if benchmark.get("aggregate_name", "median") != "median":
            continue
        name, n = benchmark["run_name"].rsplit("/", 1)
        times[name][int(n)] = benchmark["real_time"]
    return run["context"], times


def size(n):
    if n >= 1024 and n & (n - 1) == 0 and n.bit_length() > 11:
        return f"1<<{n.bit_length() - 1}"
    return str(n)


def duration(ns):
    for unit, scale in (("ms", 1e6), ("us", 1e3)):
        if ns >= scale:
            return f"{ns / scale:.3g} {unit}"
    return f"{ns:.3g} ns"


def table(times, rows):
    print("| Benchmark | n | stack | alternative | ratio |")
    print("|---|---:|---:|---:|---:|")
    for title, stack, alternative in rows:
        first = True
        for n in sorted(times.get(stack, {})):
            if n not in times.get(alternative, {}):
                continue
            mine, theirs = times[stack][n], times[alternative][n]
            label = title if first else ""
            first = False
            print(f"| {label} | {size(n)} | {duration(mine)} | {duration(theirs)} "
                  f"| {mine / theirs:.2f} |")


def search_line(context, times):
    for kind in ("Missing", "Bottom"):
        stack = times[f"BM_Search{kind}<StackSide>"]
        vector = times[f"BM_Search{kind}<VectorSide>"]
        ratios = {n: stack[n] / vector[n] for n in stack if n in vector}
        small = {n: r for n, r in ratios.items() if n <= 128}
        worst = max(small, key=small.get)
        print(f"{context.get('build', '?')}: value {kind.lower()}, worst of 1 to 128: "
              f"{small[worst]:.2f} at {worst}; "
              + ", ".join(f"{size(n)}: {r:.2f}" for n, r in sorted(ratios.items()) if n > 128))


def main():
    args = sys.argv[1:]
    if not args:
        sys.exit(__doc__)
    if args[0] == "--search":
        for path in args[1:]:
            search_line(*medians(path))
        return
    context, times = medians(args[0])
    print(f"Built: {context.get('build', '?')}\n")
    table(times, [
        ("push n values, then pop them all / `std::vector`", "BM_PushPop<StackSide>",
         "BM_PushPop<VectorSide>"),
        ("the same / `std::vector` behind a pointer", "BM_PushPop<StackSide>",
         "BM_PushPop<VectorBehindPointerSide>"),
        ("the same, on a local copy of the record / `std::vector` behind a pointer",
         "BM_PushPopLocalCopy", "BM_PushPop<VectorBehindPointerSide>"),
        ("`peek` / `back()` on a full stack", "BM_PeekFull<StackSide>",
         "BM_PeekFull<VectorSide>"),
        ("`search` / `std::find`, value missing", "BM_SearchMissing<StackSide>",
         "BM_SearchMissing<VectorSide>"),
        ("`search` / `std::find`, value at the bottom", "BM_SearchBottom<StackSide>",
         "BM_SearchBottom<VectorSide>"),
        ("`search`, value missing / the read floor", "BM_SearchMissing<StackSide>",
         "BM_ReadFloor"),
        ("`printStack` / the printf loop", "BM_Print<printStack>", "BM_Print<printfLoop>"),
    ])
    paths = sorted(k for k in times if k.startswith(("BM_SearchPath<", "BM_PrintPath<")))
    if paths:
        print("\n| Path | n | time |\n|---|---:|---:|")
        for name in paths:
            for n in sorted(times[name]):
                print(f"| {name[3:]} | {size(n)} | {duration(times[name][n])} |")


if __name__ == "__main__":
    main()
