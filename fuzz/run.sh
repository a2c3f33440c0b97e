#!/usr/bin/env bash
# fuzz/run.sh SECONDS TARGET...: for each target built under build/libfuzzer, replays
# its kept regression inputs, then fuzzes it for SECONDS from the kept seeds and
# the corpus grown by earlier runs (build/libfuzzer/corpus). A finding stops the run;
# its input lands in build/libfuzzer/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=$1
shift
bin=build/libfuzzer/bin
mkdir -p build/libfuzzer/findings build/libfuzzer/logs
for target in "$@"; do
  fuzzer="$bin/fuzz_$target"
  regressions=fuzz/regressions/$target
  corpus=build/libfuzzer/corpus/$target
  log=build/libfuzzer/logs/$target.log
  mkdir -p "$corpus" "$regressions"
  if compgen -G "$regressions/*" >/dev/null; then
    echo "== $target: replaying $(ls "$regressions" | wc -l) regression inputs"
    "$fuzzer" "$regressions"/* >"$log" 2>&1 || { cat "$log"; exit 1; }
  fi
  echo "== $target: fuzzing for $seconds s (log in $log)"
  if ! "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -timeout=30 -rss_limit_mb=2048 \
    -artifact_prefix="build/libfuzzer/findings/$target-" "$corpus" "fuzz/corpus/$target" \
    "$regressions" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "== $target: FINDING; the input is in build/libfuzzer/findings/"
    exit 1
  fi
  grep -E '^#[0-9]+[[:space:]]+DONE|^stat::number_of_executed_units|^stat::peak_rss_mb' "$log" || true
done
