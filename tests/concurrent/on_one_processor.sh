#!/bin/sh
# SPDX-FileCopyrightText: 2026 the boundedstack authors
# SPDX-License-Identifier: MIT
#
# Runs a program, with its arguments, on the first of the processors this
# process may run on, and on no other.
first=$(taskset -cp $$ | sed 's/.*: *//; s/[-,].*//')
exec taskset -c "$first" "$@"
