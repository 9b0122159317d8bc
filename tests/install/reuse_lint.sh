#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file of the project carries its copyright and licence, in the files
# themselves or in .reuse/dep5, and every licence named has its text in
# LICENSES/. Skipped where the `reuse` tool is not installed.
set -uo pipefail

command -v reuse >/dev/null || { echo "reuse is missing: skipped"; exit 77; }
cd "$1" || exit 1
# reuse leaves out what git ignores, such as the build folders.
reuse lint
