#!/usr/bin/env bash
# Fails when one of the given test binaries links Qt's GUI or widgets.
# Usage: links_no_gui.sh <test binary>...
set -euo pipefail
status=0
for binary in "$@"; do
  if gui=$(ldd "$binary" | awk '{ print $1 }' | grep -E '^libQt6(Gui|Widgets)'); then
    echo "FAIL: $(basename "$binary") links $(echo "$gui" | tr '\n' ' ')" >&2
    status=1
  fi
done
[ "$status" = 0 ] && echo "$# widget-free test binaries link neither Qt's GUI nor its widgets"
exit $status
