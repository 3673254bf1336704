#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
"""Writes concurrent-bench's tables and plots into docs/performance.md.

  bench/concurrent_report.py TABLES MACHINE CORES DOCS

TABLES holds one section a build, each a "### <compiler>, ..." heading
followed by what concurrent-bench printed. The tables go between the marks
of DOCS/performance.md's section on the shared stack, with the machine and
the cores they ran on; each kind of run (no work between operations, or
some) gets a plot, DOCS/performance-concurrent*.svg, of every design's
pairs per second in every build, drawn by report.py's bar_plot.
bench/measure-concurrent.sh runs it.
"""

import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from report import bar_plot, write_between  # noqa: E402

BEGIN = "<!-- The figures below are written by bench/measure-concurrent.sh. -->"
END = "<!-- The figures above are written by bench/measure-concurrent.sh. -->"
# Each kind of run: the line concurrent-bench heads its table with, the
# plot's file and what the plot shows.
KINDS = [("with no work", "performance-concurrent.svg", "no work between operations"),
         ("with about", "performance-concurrent-work.svg", "about 50 ns of work after each")]
ROW = re.compile(r"^\| ([^|]+?) \|((?: [0-9.]+ M \([0-9.]+\) \|)+)$")
CELL = re.compile(r"([0-9.]+) M \(([0-9.]+)\)")


def rates(tables):
    """{kind's plot file: {build: {design: [pairs per second, millions]}}}"""
    found = {plot: {} for _, plot, _ in KINDS}
    build, plot = None, None
    for line in tables.splitlines():
        heading = re.match(r"^### (\S+),", line)
        if heading:
            build = heading.group(1)
            continue
        for start, kind_plot, _ in KINDS:
            if line.startswith(start):
                plot = kind_plot
        row = ROW.match(line)
        if row and build and plot:
            cells = [float(rate) for rate, _ in CELL.findall(row.group(2))]
            found[plot].setdefault(build, {})[row.group(1)] = cells
    return found


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    tables = Path(sys.argv[1]).read_text()
    machine, cores, docs = sys.argv[2], sys.argv[3], Path(sys.argv[4])
    figures = rates(tables)
    pictures = []
    for _, plot, title in KINDS:
        groups = {}
        for build, designs in figures[plot].items():
            for design, cells in designs.items():
                for threads, rate in zip((1, 2, 4, 7), cells):
                    group = "1 thread" if threads == 1 else f"{threads} threads"
                    groups.setdefault(group, {})[f"{design}, {build}"] = rate
        if not groups:
            sys.exit(f"no figures for the runs with {title} in {sys.argv[1]}")
        bar_plot(f"push+pop pairs per second, {title}", groups, docs / plot,
                 ylabel="millions of pairs a second", reference=None)
        pictures.append(f"![push+pop pairs per second, {title}]({plot})")
    body = f"On {machine}, taskset -c {cores}.\n\n" + "\n\n".join(pictures) + "\n" + tables
    write_between(docs / "performance.md", BEGIN, END, body)


if __name__ == "__main__":
    main()
