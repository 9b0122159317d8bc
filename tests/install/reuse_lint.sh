#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file of the project carries its copyright and licence, in the files
# themselves or in .reuse/dep5, and every licence named has its text in
# LICENSES/. Build output is not the project's: in a git checkout reuse
# leaves out what git ignores; in an unpacked source tarball, where Debian
# builds in obj-<triplet>/ beside debian/, the sources are linted in a copy
# without the build folders. The Debian copyright file the packages ship
# must then give each file the licence the file itself names.
#
#   reuse_lint.sh SOURCES BUILD COPYRIGHT-FILE
set -euo pipefail

source "$(dirname "$0")/../brauche.sh"
brauche reuse python3
quellen=$(realpath "$1")
bau=$(realpath "$2")
copyright=$(realpath "$3")
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
cd "$quellen"
if ! command -v git >/dev/null || [ "$(git rev-parse --show-toplevel 2>/dev/null)" != "$quellen" ]; then
  ausnahmen=(--exclude='./build' --exclude='./build-*' --exclude='./obj-*' --exclude='./debian' --exclude='./out')
  [[ $bau != "$quellen"/* ]] || ausnahmen+=(--exclude="./${bau#"$quellen"/}")
  mkdir "$arbeit/quellen"
  tar -c "${ausnahmen[@]}" . | tar -x -C "$arbeit/quellen"
  cd "$arbeit/quellen"
fi
reuse lint

# In the copyright file the last paragraph whose patterns match a file holds
# for it, and "*" matches across folders.
reuse spdx >"$arbeit/spdx"
python3 - "$copyright" "$arbeit/spdx" <<'PRUEFE'
import fnmatch
import re
import sys

absaetze = []
for absatz in open(sys.argv[1], encoding="utf-8").read().split("\n\n"):
    dateien = re.search(r"^Files:((?: .*\n?)+)", absatz, re.M)
    lizenz = re.search(r"^License: (\S+)", absatz, re.M)
    if dateien and lizenz:
        absaetze.append((dateien.group(1).split(), lizenz.group(1)))

falsch = []
name = None
for zeile in open(sys.argv[2], encoding="utf-8"):
    if zeile.startswith("FileName: ./"):
        name = zeile.split("./", 1)[1].strip()
    elif zeile.startswith("LicenseInfoInFile: ") and name:
        eigene = zeile.split(": ", 1)[1].strip()
        genannt = [l for muster, l in absaetze if any(fnmatch.fnmatchcase(name, m) for m in muster)]
        if not genannt or genannt[-1] != eigene:
            falsch.append(f"{name}: {eigene} in the file, {genannt[-1] if genannt else 'nothing'} in the copyright file")
        name = None
if falsch:
    print("FAILED: the copyright file names the wrong licence:", *falsch, sep="\n  ")
    sys.exit(1)
PRUEFE
