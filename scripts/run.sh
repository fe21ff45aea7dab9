#!/usr/bin/env bash
# The main job: build Sendivo, build the Oslofjord example network and calculate it; then open it
# in the desktop application when there is a display, else print its path and link performance
# reports.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
out=build/default/examples
build/default/bin/sendivo-make-example "$out/oslofjord.mw" "$out/oslofjord.eqm"
build/default/bin/sendivo-calc calculate "$out/oslofjord.mw" --summary --save
if { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; } && [ -x build/default/bin/sendivo ]; then
  exec build/default/bin/sendivo "$out/oslofjord.mw"
fi
build/default/bin/sendivo-calc report "$out/oslofjord.mw" --kind path --kind link
