#!/usr/bin/env bash
# Fails when one of the given test binaries links one of the Qt modules given, e.g. "Gui|Widgets".
# Usage: links_no_gui.sh <modules> <test binary>...
set -euo pipefail
modules=$1
shift
status=0
for binary in "$@"; do
  if gui=$(ldd "$binary" | awk '{ print $1 }' | grep -E "^libQt6($modules)\."); then
    echo "FAIL: $(basename "$binary") links $(echo "$gui" | tr '\n' ' ')" >&2
    status=1
  fi
done
[ "$status" = 0 ] && echo "$# test binaries link none of libQt6($modules)"
exit $status
