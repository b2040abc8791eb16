#!/usr/bin/env bash
# Builds and runs every benchmark program, then prints one table of the ratios they report
# (each measured against its baseline in the same run), then the game's frame rates in a window
# (bench/window_fps.sh). Usage: bench/report.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
cmake -S . -B "$dir" -G Ninja -DKESTRAVA_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
if ! cmake --build "$dir" -j "$(nproc)" >"$dir/bench-build.log" 2>&1; then
  tail -30 "$dir/bench-build.log" >&2
  echo "bench/report.sh: the build failed (whole log: $dir/bench-build.log)" >&2
  exit 1
fi
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
for prog in "$dir"/bench/*; do
  [ -f "$prog" ] && [ -x "$prog" ] || continue
  echo "running $(basename "$prog")" >&2
  "$prog" --benchmark_min_time=0.05 2>/dev/null | grep '^RATIO ' >>"$out" || echo "RATIO $(basename "$prog")_failed nan report" >>"$out"
done
echo "running window_fps.sh" >&2
bench/window_fps.sh "$dir/kestrava" >>"$out"
printf '%-56s %12s  %s\n' "measure" "value" "target"
printf '%-56s %12s  %s\n' "-------" "-----" "------"
while read -r _ name value target; do
  verdict=""
  if [[ "$target" == target\<=* ]]; then
    limit="${target#target<=}"
    if awk -v v="$value" -v l="$limit" 'BEGIN { exit !(v <= l) }'; then verdict="ok"; else verdict="MISSED"; fi
  elif [[ "$target" == target\>=* ]]; then
    limit="${target#target>=}"
    if awk -v v="$value" -v l="$limit" 'BEGIN { exit !(v >= l) }'; then verdict="ok"; else verdict="MISSED"; fi
  fi
  printf '%-56s %12s  %s %s\n' "$name" "$value" "$target" "$verdict"
done <"$out"
