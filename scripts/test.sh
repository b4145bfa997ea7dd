#!/usr/bin/env bash
# Installs what is missing, builds every test with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs them all through CTest; then runs every fuzz target for a few seconds (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset test
cmake --build --preset test
ctest --preset test "$@"
# Every fuzz target on its seeds and kept regression inputs, then a few seconds of new inputs.
scripts/fuzz.sh "${FUZZ_SECONDS:-5}"
