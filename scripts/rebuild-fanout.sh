#!/usr/bin/env bash
# Prints what touching each named file costs an up-to-date build/: the compile and link steps
# ninja runs afterwards. ccache (as configured in the build notes) makes the reruns quick.
#   ./scripts/rebuild-fanout.sh engine/core/World.h combat/PlayerCombat.h
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || { echo "usage: $0 FILE..." >&2; exit 2; }
ninja -C build > /dev/null
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
for file in "$@"; do
  touch "$file"
  ninja -C build -j 6 > "$log"
  echo "$file: $(grep -c 'Building CXX' "$log" || true) compiles, $(grep -c 'Linking' "$log" || true) links"
done
