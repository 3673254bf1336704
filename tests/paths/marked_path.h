// SPDX-FileCopyrightText: 2026 the boundedstack authors
// SPDX-License-Identifier: MIT

// The calls of the marked path's parts (marked_path_table.cpp).

#ifndef BOUNDEDSTACK_TESTS_PATHS_MARKED_PATH_H_
#define BOUNDEDSTACK_TESTS_PATHS_MARKED_PATH_H_

extern int markedScans;
extern int markedFormats;

#endif  // BOUNDEDSTACK_TESTS_PATHS_MARKED_PATH_H_
