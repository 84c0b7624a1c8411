#!/usr/bin/env bash
# Installs what the build needs (Debian 12), then configures and builds.
# Usage: tools/setup.sh [--target NAME]... [build-dir] [extra cmake args...]
# With --target only the named targets (and what they need) are built,
# otherwise everything, tests and benchmarks included.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=()
while [ $# -gt 0 ] && [ "$1" = "--target" ]; do
  if [ $# -lt 2 ] || [ -z "$2" ]; then
    echo "tools/setup.sh: --target needs a target name" >&2
    exit 2
  fi
  targets+=("$2")
  shift 2
done

packages=(build-essential cmake ninja-build pkg-config libsdl2-dev libsdl2-mixer-dev libcairo2-dev
  libpango1.0-dev libcurl4-openssl-dev libmpv-dev ffmpeg nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-wqy-zenhei python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

build=${1:-build}
shift || true
cmake -S . -B "$build" -G Ninja "$@" > /dev/null
ninja -C "$build" ${targets[@]+"${targets[@]}"}
