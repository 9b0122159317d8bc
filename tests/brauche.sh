# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the test scripts: a test whose tool or server this machine lacks
# says which and ends with the code CTest counts as skipped, instead of
# failing on it.
ueberspringe() { echo "SKIPPED: $* (scripts/install-deps test installs it)"; exit 77; }
brauche() {
  local werkzeug
  for werkzeug; do
    command -v "$werkzeug" >/dev/null || ueberspringe "$werkzeug is missing"
  done
}
