#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game; a first
# argument --development builds and starts the Development game instead, with the debug panel
# (double-tap the small button at the top left) and the cheat panel.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=release
if [[ "${1:-}" == "--development" ]]; then
  preset=development
  shift
fi
scripts/setup.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
exec "build/$preset/App/pyrel" "$@"
