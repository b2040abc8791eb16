#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#   ./test.sh            release build in build/, then ctest
#   ./test.sh --sanitize AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
#   ./test.sh --format   only check that the sources follow .clang-format
set -euo pipefail
cd "$(dirname "$0")"

mode="${1:-}"
./scripts/install-deps.sh

if [ "$mode" = "--format" ]; then
  exec ./scripts/check-format.sh
fi

jobs="$(nproc)"
if [ "$mode" = "--sanitize" ]; then
  dir=build-asan
  extra=(-DKESTRAVA_SANITIZE=ON -DKESTRAVA_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
  # Leaks are checked by default; the GL and window tests opt out in their own sources.
  export ASAN_OPTIONS="abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
else
  dir=build
  extra=(-DCMAKE_BUILD_TYPE=Release)
fi

cmake -S . -B "$dir" -G Ninja "${extra[@]}"
cmake --build "$dir" -j "$jobs"
ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300
