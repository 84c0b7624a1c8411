#!/usr/bin/env bash
# Sets up, builds and runs every test (unit tests and headless scenarios).
# Usage: ./test.sh [build-dir] [extra cmake args...]
set -euo pipefail
cd "$(dirname "$0")"
build=${1:-build}
shift || true
tools/setup.sh "$build" "$@"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
