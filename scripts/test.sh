#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build, then the sanitizer build.
# Each step's whole output goes to build/logs/; a failing step's output is shown
# (without the progress lines of what went well), and the run ends with one
# summary of every build. Exits non-zero when anything failed.
set -uo pipefail
cd "$(dirname "$0")/.."
presets=(default asan)
jobs=$(nproc)
logs=build/logs
mkdir -p "$logs"

# step LOG COMMAND...: runs the command into LOG; on failure shows LOG.
step() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 && return 0
  echo "-- failed: $* (whole log: $log)"
  grep -v -E '^\[[0-9]+/[0-9]+\] |^ +Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed ' "$log"
  return 1
}

build() { cmake --preset "$1" && cmake --build --preset "$1" -j "$jobs"; }

# test_counts PRESET LOG: one summary line (and the failing tests) from ctest's log.
test_counts() {
  local counts failed total
  counts=$(sed -n -E 's/^[0-9]+% tests passed, ([0-9]+) tests? failed out of ([0-9]+)$/\1 \2/p' "$2")
  if [ -z "$counts" ]; then
    echo "$1: tests did not finish (see $2)"
    return 1
  fi
  read -r failed total <<<"$counts"
  echo "$1: $((total - failed)) passed, $failed failed, of $total tests"
  sed -n '/^The following tests FAILED:/,$p' "$2" | sed -n -E 's/^[[:space:]]+[0-9]+ - (.*) \([^)]*\)$/    failed: \1/p'
  [ "$failed" -eq 0 ] && [ "$total" -gt 0 ]
}

echo "== set-up"
step "$logs/setup.log" scripts/setup.sh || { echo "== FAIL: set-up failed"; exit 1; }

summary=()
status=0
for preset in "${presets[@]}"; do
  echo "== $preset: build"
  if ! step "$logs/$preset-build.log" build "$preset"; then
    summary+=("$preset: build failed (see $logs/$preset-build.log)")
    status=1
    continue
  fi
  echo "== $preset: tests"
  step "$logs/$preset-tests.log" ctest --preset "$preset" -j "$jobs" || status=1
  summary+=("$(test_counts "$preset" "$logs/$preset-tests.log")") || status=1
done

echo "== summary"
printf '%s\n' "${summary[@]}"
if [ "$status" -eq 0 ]; then
  echo "== PASS: ${presets[*]} built and every test passed"
else
  echo "== FAIL: see above (logs in $logs/)"
fi
exit "$status"
