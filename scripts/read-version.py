#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
"""Prints MAJOR.MINOR.PATCH from include/boundedstack/version.h, the one
place the version is written, for the Meson build (CMake reads it in
cmake/version.cmake). Fails, saying so, where the header defines no
version."""

import pathlib
import re
import sys

header = pathlib.Path(__file__).resolve().parent.parent / "include" / "boundedstack" / "version.h"
text = header.read_text(encoding="utf-8")
parts = []
for part in ("MAJOR", "MINOR", "PATCH"):
    found = re.search(rf"^#define BOUNDEDSTACK_VERSION_{part} ([0-9]+)$", text, re.MULTILINE)
    if not found:
        sys.exit(f"{header} defines no BOUNDEDSTACK_VERSION_{part}")
    parts.append(found.group(1))
print(".".join(parts))
