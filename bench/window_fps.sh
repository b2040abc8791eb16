#!/usr/bin/env bash
# Frame rates of the game in a 1280x720 window under a virtual X server, unpaced, each with its
# draw calls per frame, as RATIO lines for bench/report.sh: the training yard and a level with
# ten enemies on two cores (two rasteriser threads, cores 0 and 1) and on every core, and the
# yard with a hundred enemies on every core. Usage: bench/window_fps.sh path/to/kestrava
set -uo pipefail
game="$1"
frames=600
saved="$(mktemp -d)"
trap 'rm -rf "$saved"' EXIT

# run NAME TARGET-FPS CORES ARGS...: CORES is "two" or "all".
run() {
  local name="$1" target="$2" cores="$3"
  shift 3
  # One measured run at a time on the quiet cores: runs of other builds wait on the same lock.
  local pin=() env=(SDL_AUDIODRIVER=dummy)
  command -v flock >/dev/null && pin=(flock /tmp/fps.lock)
  if [ "$cores" = two ]; then
    pin+=(taskset -c 0,1)
    env+=(LP_NUM_THREADS=2)
  fi
  local last
  last="$(env "${env[@]}" "${pin[@]}" xvfb-run -a -s "-screen 0 1280x720x24" "$game" --autoplay \
    --seed 3 --frames "$frames" --unpaced --print-fps --data-dir "$saved" "$@" 2>/dev/null |
    tail -1)"
  if [[ "$last" =~ ^fps\ ([0-9.]+)\ draws\ ([0-9]+)$ ]]; then
    echo "RATIO window_${name}_${cores}_cores_fps ${BASH_REMATCH[1]} target>=${target}"
    echo "RATIO window_${name}_${cores}_cores_draws_per_frame ${BASH_REMATCH[2]} report"
  else
    echo "RATIO window_${name}_${cores}_cores_fps nan target>=${target}"
  fi
}

if ! command -v xvfb-run >/dev/null || [ ! -x "$game" ]; then
  echo "RATIO window_fps_runs nan report"
  exit 0
fi
# A short first run, so the controls card of a first start does not cover the measured ones.
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" "$game" --scene training --frames 30 \
  --unpaced --data-dir "$saved" >/dev/null 2>&1
run yard_10_enemies 60 two --scene training --enemies 10
run level_2_10_enemies 60 two --level 2 --enemies 10
run yard_10_enemies 120 all --scene training --enemies 10
run level_2_10_enemies 120 all --level 2 --enemies 10
run yard_100_enemies 30 all --scene training --enemies 100
