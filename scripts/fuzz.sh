#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer in
# build-fuzz/ (apart from the normal build) and runs each for a while (docs/fuzzing.md).
#   scripts/fuzz.sh                 every target for 30 seconds
#   scripts/fuzz.sh 600 fuzz_xml    one target for ten minutes
# A finding stops the run with exit 1; its reproducer is in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-30}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(fuzz_data_files fuzz_xml fuzz_picture fuzz_scenario fuzz_settings_store)
fi
./scripts/install-deps.sh

dir=build-fuzz
flags="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined"
flags+=" -fno-omit-frame-pointer -g"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DKESTRAVA_FUZZ=ON -DKESTRAVA_PLATFORM=OFF -DKESTRAVA_BENCH=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$dir" -j "${FUZZ_JOBS:-$(nproc)}" --target "${targets[@]}"

# Seeds from the tree itself, besides the hand-made ones in fuzz/corpus/<target>/.
seeds_of() {
  case "$1" in
    fuzz_data_files) echo data ;;
    fuzz_xml) echo data/lang ;;
    fuzz_picture) echo docs ;;
    fuzz_scenario) echo tests/scenarios ;;
    *) ;;
  esac
}
# Longest input tried: big enough for every real file of its kind.
max_len_of() {
  case "$1" in
    fuzz_data_files) echo 131072 ;;
    fuzz_settings_store) echo 65536 ;;
    *) echo 32768 ;;
  esac
}

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$dir/findings"
for target in "${targets[@]}"; do
  work="$dir/corpus/$target"  # what the fuzzer learns, kept between runs
  mkdir -p "$work"
  log="$dir/findings/$target.log"
  # shellcheck disable=SC2046
  if ! "$dir/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len="$(max_len_of "$target")" -print_final_stats=1 \
    -artifact_prefix="$dir/findings/$target-" \
    "$work" "fuzz/corpus/$target" $(seeds_of "$target") >"$log" 2>&1; then
    tail -60 "$log" >&2
    echo "fuzz: $target found a fault; reproducer in $dir/findings/, whole log $log" >&2
    exit 1
  fi
  grep -E '^INFO: seed corpus|^#[0-9]+ *DONE|number_of_executed_units' "$log" || true
  echo "fuzz: $target ran ${seconds}s clean"
done
