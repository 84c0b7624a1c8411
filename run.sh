#!/usr/bin/env bash
# Sets up, builds the game (not the tests or benchmarks) and starts it in a
# window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh --target playhall build
exec build/src/playhall "$@"
