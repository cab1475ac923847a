#!/usr/bin/env bash
# Builds the libFuzzer binaries (Clang, ASan + UBSan, build/fuzz) and fuzzes
# each target for a bounded time. An input that crashes, leaks, hangs or runs
# out of memory is saved in fuzz/corpus/<target>/ as a reproducer (commit it:
# ctest replays it from then on); inputs that only reach new code go to
# build/fuzz/corpus/<target>/, kept between runs but not committed.
#
# usage: scripts/fuzz.sh [-t SECONDS_EACH] [-j TARGETS_AT_ONCE] [TARGET...]
#   defaults: 30 s each (or $FUZZ_SECONDS), 4 at once, every target.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-30}
parallel=4
while getopts "t:j:" opt; do
  case $opt in
    t) seconds=$OPTARG ;;
    j) parallel=$OPTARG ;;
    *) echo "usage: scripts/fuzz.sh [-t SECONDS_EACH] [-j TARGETS_AT_ONCE] [TARGET...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(( $(nproc) < 8 ? $(nproc) : 8 ))"

bin=build/fuzz/fuzz
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$bin"/fuzz_*; do
    name=$(basename "$f")
    [[ -x $f && $name != fuzz_replay_* ]] && targets+=("${name#fuzz_}")
  done
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkdir -p build/fuzz/logs

run_one() {
  local t=$1 work=build/fuzz/corpus/$1 seeds=fuzz/corpus/$1
  mkdir -p "$work" "$seeds"
  local args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$seeds/")
  [ -f "fuzz/dict/$t.dict" ] && args+=(-dict="fuzz/dict/$t.dict")
  if "$bin/fuzz_$t" "${args[@]}" "$work" "$seeds" >"build/fuzz/logs/$t.log" 2>&1; then
    echo "fuzz: $t: no crash in ${seconds} s ($(grep -o 'cov: [0-9]*' "build/fuzz/logs/$t.log" | tail -1))"
  else
    echo "fuzz: $t: FOUND A FAULT; reproducer and report:"
    grep -E "^(==[0-9]+==|SUMMARY|artifact_prefix|Test unit written)|fuzz check failed|runtime error" \
      "build/fuzz/logs/$t.log" | head -8 | sed 's/^/  /'
    return 1
  fi
}

failed=()
pids=()
names=()
for t in "${targets[@]}"; do
  [ -x "$bin/fuzz_$t" ] || { echo "fuzz: no target '$t'" >&2; exit 2; }
  run_one "$t" & pids+=($!); names+=("$t")
  if [ ${#pids[@]} -ge "$parallel" ]; then
    wait "${pids[0]}" || failed+=("${names[0]}")
    pids=("${pids[@]:1}"); names=("${names[@]:1}")
  fi
done
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || failed+=("${names[$i]}")
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: faults in: ${failed[*]} (full logs in build/fuzz/logs/)"
  exit 1
fi
echo "fuzz: ${#targets[@]} targets, no faults"
