#!/usr/bin/env bash
# The main job: build Sendivo and run the command-line tool.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
build/default/bin/sendivo-calc --version
