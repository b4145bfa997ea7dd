#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game; a first
# argument --development builds and starts the Development game instead, with the debug panel
# (double-tap the small button at the top left) and the cheat panel; --samples builds the
# Development mode and starts the framework's sample scene host instead of the game.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=release
program=pyrel
if [[ "${1:-}" == "--development" ]]; then
  preset=development
  shift
elif [[ "${1:-}" == "--samples" ]]; then
  preset=development
  program=pyrel_samples
  shift
fi
scripts/setup.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
exec "build/$preset/App/$program" "$@"
