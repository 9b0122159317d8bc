#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file of the project carries its copyright and licence, in the files
# themselves or in .reuse/dep5, and every licence named has its text in
# LICENSES/. Build output is not the project's: in a git checkout reuse
# leaves out what git ignores; in an unpacked source tarball, where Debian
# builds in obj-<triplet>/ beside debian/, the sources are linted in a copy
# without the build folders.
#
#   reuse_lint.sh SOURCES BUILD
set -euo pipefail

source "$(dirname "$0")/../brauche.sh"
brauche reuse
quellen=$(realpath "$1")
bau=$(realpath "$2")
cd "$quellen"
if command -v git >/dev/null && [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$quellen" ]; then
  exec reuse lint
fi

kopie=$(mktemp -d)
trap 'rm -rf "$kopie"' EXIT
ausnahmen=(--exclude='./build' --exclude='./build-*' --exclude='./obj-*' --exclude='./debian' --exclude='./out')
[[ $bau != "$quellen"/* ]] || ausnahmen+=(--exclude="./${bau#"$quellen"/}")
tar -c "${ausnahmen[@]}" . | tar -x -C "$kopie"
cd "$kopie"
reuse lint
