#!/usr/bin/env bash
# Installs what is missing, builds, and plays the game. Extra arguments go to the game,
# e.g. ./run.sh --scene training --autoplay
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
# The same build type as ./test.sh, so one build/ serves both.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)" --target kestrava
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/kestrava "$@"
fi
echo "run.sh: no display here; playing the headless game (autoplay) instead" >&2
exec ./build/kestrava --headless --autoplay --seconds 20 "$@"
