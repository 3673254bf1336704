#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
"""Turns runs of stack-bench into the figures and plots of docs/performance.md.

  bench/report.py RUN.json...                    the tables, to stdout
  bench/report.py --lscpu LSCPU --write DOCS RUN.json...
      the tables and plots between the report's marks in DOCS/performance.md,
      the plots as DOCS/performance-*.svg, the machine from lscpu's output

bench/measure.sh makes the runs: one for each consumer build, the first
the reference. Each figure is the median of a run's repetitions; a ratio
is the stack's time over its alternative's, lower is better.
"""

import collections
import html
import json
import math
import re
import sys
from pathlib import Path

BEGIN = "<!-- The figures below are written by bench/report.py. -->"
END = "<!-- The figures above are written by bench/report.py. -->"
# Each plot says whose it is; the tag is split so that this file's own
# licence is read only from its head.
LICENCE = ("<!-- SPDX-" "FileCopyrightText: 2026 the boundedstack authors -->\n"
           "<!-- SPDX-" "License-Identifier: MIT -->")
COLOURS = ["#1f77b4", "#d62728", "#2ca02c", "#9467bd", "#ff7f0e", "#8c564b"]


class Run:
    def __init__(self, path):
        data = json.load(open(path))
        self.context = data["context"]
        self.times = collections.defaultdict(dict)
        for benchmark in data["benchmarks"]:
            if benchmark.get("aggregate_name", "median") != "median":
                continue
            name, n = benchmark["run_name"].rsplit("/", 1)
            self.times[name][int(n)] = benchmark["real_time"]
        build = self.context.get("build", "?")
        compiler = "clang++" if build.startswith("Clang") else "g++"
        level = re.findall(r"-O\d", build)
        self.name = f"{compiler} {level[-1] if level else ''}".strip()
        self.build = build
        # The first long search and the first std::find of many processes
        # (bench/first_search.cpp), where measured: their medians in ns.
        self.first = None
        firsts = Path(path).with_name("first-search.txt")
        if firsts.exists():
            pairs = [tuple(map(int, line.split())) for line in firsts.read_text().split("\n")
                     if line.strip()]
            if pairs:
                self.first = (sorted(p[0] for p in pairs)[len(pairs) // 2],
                              sorted(p[1] for p in pairs)[len(pairs) // 2], len(pairs))

    def ratios(self, stack, alternative):
        mine, theirs = self.times.get(stack, {}), self.times.get(alternative, {})
        return {n: mine[n] / theirs[n] for n in sorted(mine) if n in theirs}


def size(n):
    if n >= 1024 and n & (n - 1) == 0 and n.bit_length() > 11:
        return f"1<<{n.bit_length() - 1}"
    return str(n)


def duration(ns):
    for unit, scale in (("ms", 1e6), ("us", 1e3)):
        if ns >= scale:
            return f"{ns / scale:.3g} {unit}"
    return f"{ns:.3g} ns"


def machine(lscpu_text):
    fields = dict(re.findall(r"^([^:\n]+):\s*(.*)$", lscpu_text, re.M))
    flags = set(fields.get("Flags", "").split())
    vectors = [f for f in ("sse2", "sse4_2", "avx", "avx2", "avx512f", "asimd")
               if f in flags]
    virtual = fields.get("Hypervisor vendor")
    return (f"{fields.get('Model name', 'an unnamed processor')}, "
            f"{fields.get('CPU(s)', '?')} logical processors"
            + (f", virtual ({virtual})" if virtual else "")
            + f"; vector features: {', '.join(vectors) or 'none reported'}")


# Plots, as plain SVG: one line a series, the count on a base-2 log scale.
def line_plot(title, ylabel, series, path, reference=1.0):
    width, height, left, right, top, bottom = 760, 380, 60, 170, 36, 46
    xs = sorted({n for points in series.values() for n in points})
    ys = [y for points in series.values() for y in points.values()]
    if not xs:
        return
    x0, x1 = math.log2(xs[0]), math.log2(xs[-1]) or 1
    y1 = max(1.2, min(4.0, max(ys) * 1.05))

    def px(n):
        return left + (math.log2(n) - x0) / ((x1 - x0) or 1) * (width - left - right)

    def py(y):
        return top + (1 - min(y, y1) / y1) * (height - top - bottom)

    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'font-family="sans-serif" font-size="12">', LICENCE,
           f'<rect width="{width}" height="{height}" fill="white"/>',
           f'<text x="{left}" y="20" font-size="14">{html.escape(title)}</text>']
    # Every second power of two up to 1024, every fourth beyond.
    ticks = [k for k in range(int(x0), int(math.ceil(x1)) + 1)
             if (k <= 10 and k % 2 == 0) or (k > 10 and (k - 10) % 4 == 0)]
    for k in ticks:
        x = px(2 ** k)
        out.append(f'<line x1="{x:.1f}" y1="{top}" x2="{x:.1f}" y2="{height - bottom}" '
                   'stroke="#ddd"/>')
        out.append(f'<text x="{x:.1f}" y="{height - bottom + 16}" text-anchor="middle">'
                   f'{html.escape(size(2 ** k))}</text>')
    step = 0.25 if y1 <= 2 else 0.5
    y = 0.0
    while y <= y1 + 1e-9:
        out.append(f'<line x1="{left}" y1="{py(y):.1f}" x2="{width - right}" y2="{py(y):.1f}" '
                   f'stroke="{"#888" if abs(y - reference) < 1e-9 else "#eee"}"/>')
        out.append(f'<text x="{left - 6}" y="{py(y) + 4:.1f}" text-anchor="end">{y:.2f}</text>')
        y += step
    out.append(f'<text x="{(left + width - right) / 2}" y="{height - 8}" '
               'text-anchor="middle">values held (n)</text>')
    out.append(f'<text x="14" y="{(top + height - bottom) / 2}" text-anchor="middle" '
               f'transform="rotate(-90 14 {(top + height - bottom) / 2})">{ylabel}</text>')
    for i, (label, points) in enumerate(series.items()):
        colour = COLOURS[i % len(COLOURS)]
        path_data = " ".join(f"{'M' if j == 0 else 'L'}{px(n):.1f},{py(points[n]):.1f}"
                             for j, n in enumerate(sorted(points)))
        out.append(f'<path d="{path_data}" fill="none" stroke="{colour}" stroke-width="1.5"/>')
        ly = top + 16 + 18 * i
        out.append(f'<line x1="{width - right + 12}" y1="{ly - 4}" x2="{width - right + 32}" '
                   f'y2="{ly - 4}" stroke="{colour}" stroke-width="2"/>')
        out.append(f'<text x="{width - right + 38}" y="{ly}">{html.escape(label)}</text>')
    out.append("</svg>")
    Path(path).write_text("\n".join(out) + "\n")


def bar_plot(title, groups, path, ylabel="time over the to_chars loop's", reference=1):
    """groups: {group label: {bar label: value}}, on a log scale, with a
    darker line at `reference` (None: none)."""
    labels = list(dict.fromkeys(b for bars in groups.values() for b in bars))
    width, height, left, right, top, bottom = 760, 380, 60, 190, 36, 46
    values = [v for bars in groups.values() for v in bars.values()]
    lo, hi = math.log10(min(values + [0.5]) * 0.8), math.log10(max(values + [2]) * 1.25)

    def py(v):
        return top + (1 - (math.log10(v) - lo) / (hi - lo)) * (height - top - bottom)

    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'font-family="sans-serif" font-size="12">', LICENCE,
           f'<rect width="{width}" height="{height}" fill="white"/>',
           f'<text x="{left}" y="20" font-size="14">{html.escape(title)}</text>']
    for v in (0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50, 100):
        if lo <= math.log10(v) <= hi:
            out.append(f'<line x1="{left}" y1="{py(v):.1f}" x2="{width - right}" '
                       f'y2="{py(v):.1f}" stroke="{"#888" if v == reference else "#eee"}"/>')
            out.append(f'<text x="{left - 6}" y="{py(v) + 4:.1f}" text-anchor="end">{v:g}</text>')
    slot = (width - left - right) / max(1, len(groups))
    bar = slot * 0.8 / max(1, len(labels))
    for g, (group, bars) in enumerate(groups.items()):
        x = left + g * slot + slot * 0.1
        for b, label in enumerate(labels):
            if label in bars:
                y = py(bars[label])
                base = py(10 ** lo)
                out.append(f'<rect x="{x + b * bar:.1f}" y="{y:.1f}" width="{bar * 0.9:.1f}" '
                           f'height="{base - y:.1f}" fill="{COLOURS[b % len(COLOURS)]}"/>')
        for row, part in enumerate(group.split(", ")):
            out.append(f'<text x="{left + g * slot + slot / 2:.1f}" '
                       f'y="{height - bottom + 16 + 14 * row}" '
                       f'text-anchor="middle">{html.escape(part)}</text>')
    ly = top + 16
    for b, label in enumerate(labels):
        out.append(f'<rect x="{width - right + 12}" y="{ly - 10}" width="14" height="10" '
                   f'fill="{COLOURS[b % len(COLOURS)]}"/>')
        # A long name on lines of its own, split after its commas.
        for part in label.split(", "):
            out.append(f'<text x="{width - right + 32}" y="{ly}">{html.escape(part)}</text>')
            ly += 14
        ly += 6
    out.append(f'<text x="14" y="{(top + height - bottom) / 2}" text-anchor="middle" '
               f'transform="rotate(-90 14 {(top + height - bottom) / 2})">'
               f'{html.escape(ylabel)}</text>')
    out.append("</svg>")
    Path(path).write_text("\n".join(out) + "\n")


SEARCH = "BM_SearchMissing<StackSide>"
FIND = "BM_SearchMissing<VectorSide>"
SSE2 = "BM_SearchMissing<Sse2LoopSide>"
SHOWN = [1, 4, 8, 16, 32, 33, 40, 48, 56, 64, 96, 128, 192, 256, 1024, 16384, 1 << 20,
         1 << 24]
PRINTERS = [("printStack", "BM_PrintStack"), ("printf loop", "BM_PrintfLoop"),
            ("write floor", "BM_WriteFloor")]


def worst(ratios, low, high):
    inside = {n: r for n, r in ratios.items() if low <= n <= high}
    if not inside:
        return "-"
    n = max(inside, key=inside.get)
    return f"{inside[n]:.2f} (at {n})"


def search_section(runs, docs):
    lines = ["### search", "",
             "`search` for a value the stack does not hold, over `std::find` and "
             "over the SSE2 loop (four registers a step), for each consumer build:",
             ""]
    if docs:
        lines += ["![search over std::find](performance-search-find.svg)", "",
                  "![search over the SSE2 loop](performance-search-sse2.svg)", ""]
        line_plot("search / std::find, value missing", "time ratio",
                  {r.name: r.ratios(SEARCH, FIND) for r in runs},
                  docs / "performance-search-find.svg")
        line_plot("search / the SSE2 loop, value missing", "time ratio",
                  {r.name: r.ratios(SEARCH, SSE2) for r in runs},
                  docs / "performance-search-sse2.svg")
    header = "| n | " + " | ".join(f"{r.name}: `std::find` | {r.name}: SSE2" for r in runs)
    lines += [header + " |", "|---:|" + "---:|" * (2 * len(runs))]
    for label, low, high in (("worst of 1 to 32", 1, 32), ("worst of 33 to 256", 33, 256),
                             ("worst of all", 1, 1 << 30)):
        cells = []
        for r in runs:
            cells += [worst(r.ratios(SEARCH, FIND), low, high),
                      worst(r.ratios(SEARCH, SSE2), low, high)]
        lines.append(f"| {label} | " + " | ".join(cells) + " |")
    for n in SHOWN:
        cells = []
        for r in runs:
            for alternative in (FIND, SSE2):
                ratio = r.ratios(SEARCH, alternative).get(n)
                cells.append("-" if ratio is None else f"{ratio:.2f}")
        lines.append(f"| {size(n)} | " + " | ".join(cells) + " |")
    measured = [r for r in runs if r.first is not None]
    if measured:
        lines += ["", "The first long search of a process (1024 values, value missing), "
                  "which makes the library's choice of path, beside the first `std::find` "
                  f"over the same values: the median of {measured[0].first[2]} processes. "
                  + "; ".join(f"{r.name}: {duration(r.first[0])}, `std::find` "
                              f"{duration(r.first[1])}" for r in measured) + "."]
    first = runs[0]
    lines += ["", f"Times with {first.name}, value missing: "
              + ", ".join(f"{size(n)}: {duration(first.times[SEARCH][n])} "
                          f"(`std::find` {duration(first.times[FIND][n])})"
                          for n in (8, 64, 256, 1024, 1 << 20)
                          if n in first.times.get(SEARCH, {}) and n in first.times.get(FIND, {}))
              + "."]
    return lines


def print_section(runs, docs):
    lines = ["### printStack", "",
             "Each way of writing the line to a file, over the `std::to_chars` loop "
             "(into one buffer, then one `fwrite`), for values of one or two digits "
             "(0..99) and spread over the whole range (random):", ""]
    first = runs[0]
    paths = sorted({k.split("<", 1)[1].rsplit(",", 1)[0] for k in first.times
                    if k.startswith("BM_PrintPath<")})
    groups = {}
    for values in ("0..99", "random"):
        for n in (8, 1024, 1 << 20):
            base = first.times.get(f"BM_ToCharsLoop<{values}>", {}).get(n)
            if base is None:
                continue
            bars = {}
            for label, name in PRINTERS:
                t = first.times.get(f"{name}<{values}>", {}).get(n)
                if t is not None:
                    bars[label] = t / base
            for path in paths:
                t = first.times.get(f"BM_PrintPath<{path},{values}>", {}).get(n)
                if t is not None:
                    bars[f"path: {path}"] = t / base
            groups[f"{values}, {size(n)}"] = bars
    if docs and groups:
        lines += ["![printStack over the to_chars loop](performance-print.svg)", ""]
        bar_plot(f"printing to a file, over the to_chars loop ({first.name})", groups,
                 docs / "performance-print.svg")
    lines += ["| values, n | " + " | ".join(f"{r.name}" for r in runs)
              + f" | {first.name}: printf loop | {first.name}: write floor | "
              + " | ".join(f"{first.name}: path {p}" for p in paths) + " |",
              "|---|" + "---:|" * (len(runs) + 2 + len(paths))]
    for values in ("0..99", "random"):
        for n in (8, 1024, 1 << 20):
            cells = []
            for r in runs:
                stack = r.times.get(f"BM_PrintStack<{values}>", {}).get(n)
                base = r.times.get(f"BM_ToCharsLoop<{values}>", {}).get(n)
                cells.append("-" if not stack or not base else f"{stack / base:.2f}")
            bars = groups.get(f"{values}, {size(n)}", {})
            cells += [f"{bars[k]:.2f}" if k in bars else "-"
                      for k in ["printf loop", "write floor"] + [f"path: {p}" for p in paths]]
            lines.append(f"| {values}, {size(n)} | " + " | ".join(cells) + " |")
    stack = first.times.get("BM_PrintStack<random>", {})
    tochars = first.times.get("BM_ToCharsLoop<random>", {})
    if 1024 in stack and 1024 in tochars:
        lines += ["", f"Times with {first.name}, 1024 random values: `printStack` "
                  f"{duration(stack[1024])}, the `std::to_chars` loop "
                  f"{duration(tochars[1024])}."]
    return lines


PUSHPOP = "BM_PushPop<StackSide>"
BY_HAND = "BM_PushPop<ByHandSide>"


def push_pop_section(runs):
    lines = ["### push and pop", "",
             "Push n values, then pop them all, over the same four-field record behind "
             "a pointer with push and pop written by hand (the same checks, messages "
             "and `topValue`), for each consumer build:", "",
             "| n | " + " | ".join(r.name for r in runs) + " |",
             "|---:|" + "---:|" * len(runs)]
    sizes = sorted({n for r in runs for n in r.ratios(PUSHPOP, BY_HAND)})
    for n in sizes:
        cells = []
        for r in runs:
            ratio = r.ratios(PUSHPOP, BY_HAND).get(n)
            cells.append("-" if ratio is None else f"{ratio:.2f}")
        lines.append(f"| {size(n)} | " + " | ".join(cells) + " |")
    return lines


def other_section(run):
    rows = [
        ("push n values, then pop them all / the record by hand", PUSHPOP, BY_HAND),
        ("the same / `std::vector`", PUSHPOP, "BM_PushPop<VectorSide>"),
        ("the same / `std::vector` behind a pointer", PUSHPOP,
         "BM_PushPop<VectorBehindPointerSide>"),
        ("the same, on a local copy of the record / `std::vector` behind a pointer",
         "BM_PushPopLocalCopy", "BM_PushPop<VectorBehindPointerSide>"),
        ("`peek` / `back()` on a full stack", "BM_PeekFull<StackSide>",
         "BM_PeekFull<VectorSide>"),
        ("`search` / `std::find`, value at the bottom", "BM_SearchBottom<StackSide>",
         "BM_SearchBottom<VectorSide>"),
        ("`search`, value missing / the read floor", SEARCH, "BM_ReadFloor"),
    ]
    lines = ["### The rest", "", f"With {run.name}:", "",
             "| Benchmark | n | stack | alternative | ratio |", "|---|---:|---:|---:|---:|"]
    for title, stack, alternative in rows:
        first = True
        for n in sorted(run.times.get(stack, {})):
            if n not in run.times.get(alternative, {}):
                continue
            mine, theirs = run.times[stack][n], run.times[alternative][n]
            lines.append(f"| {title if first else ''} | {size(n)} | {duration(mine)} | "
                         f"{duration(theirs)} | {mine / theirs:.2f} |")
            first = False
    paths = sorted(k for k in run.times if k.startswith("BM_SearchPath<"))
    if paths:
        lines += ["", "Each of the library's long scans alone, value missing "
                  "(a static build reaches them):", "", "| Path | n | time |", "|---|---:|---:|"]
        for name in paths:
            for n in sorted(run.times[name]):
                lines.append(f"| {name[len('BM_SearchPath<'):-1]} | {size(n)} | "
                             f"{duration(run.times[name][n])} |")
    return lines


def report(runs, lscpu_text, docs):
    lines = []
    if lscpu_text is not None:
        lines += [f"One run of `bench/measure.sh`, on {runs[0].context.get('date', '?')[:10]}: "
                  f"{machine(lscpu_text)}. Each build of `stack-bench`:", ""]
        lines += [f"- {r.name}: {r.build}" for r in runs]
        lines += ["", "Nothing here says what another machine would measure.", ""]
    lines += search_section(runs, docs) + [""] + print_section(runs, docs) + [""]
    lines += push_pop_section(runs) + [""]
    lines += other_section(runs[0])
    return "\n".join(lines) + "\n"


def write_between(page, begin, end, text):
    """Puts `text` in place of what stands between the marks in `page`."""
    old = page.read_text()
    if begin not in old or end not in old:
        sys.exit(f"{page} has not the marks {begin} and {end}")
    head, rest = old.split(begin, 1)
    tail = rest.split(end, 1)[1]
    page.write_text(f"{head}{begin}\n\n{text}\n{end}{tail}")


def main():
    args = sys.argv[1:]
    lscpu, docs = None, None
    while args and args[0] in ("--lscpu", "--write"):
        if args[0] == "--lscpu":
            lscpu = Path(args[1]).read_text()
        else:
            docs = Path(args[1])
        args = args[2:]
    if not args:
        sys.exit(__doc__)
    runs = [Run(path) for path in args]
    text = report(runs, lscpu, docs)
    if docs is None:
        sys.stdout.write(text)
        return
    write_between(docs / "performance.md", BEGIN, END, text)


if __name__ == "__main__":
    main()
