#!/bin/sh
# The game killed (SIGKILL) at random moments of random play, RUNS times on one data folder: after
# every kill the next start reaches the title, the database passes SQLite's integrity check, and a
# settings value flushed before (stage 1's clear, stored by a first run that ended normally) is
# still there. Usage: killed_test.sh MONKEY PLAYER CHECK_SCRIPT RUNS
set -eu
monkey=$1
player=$2
check=$3
runs=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
fail() { echo "killed: $*" >&2; exit 1; }

"$monkey" --data-dir "$data" --seed 1 --cleared 1 --actions 50 >"$work/first.log" 2>&1 ||
  { cat "$work/first.log"; fail "the first run failed"; }
"$player" --data-dir "$data" "$check" >"$work/check.log" 2>&1 ||
  { cat "$work/check.log"; fail "the first run left nothing to check"; }

run=1
while [ "$run" -le "$runs" ]; do
  # Kill moments spread over the start-up and the play: 0.05 to about 3 s, the same every time.
  delay=$(awk -v r="$run" 'BEGIN { srand(r * 7919); printf "%.2f", 0.05 + rand() * 3 }')
  "$monkey" --data-dir "$data" --seed "$run" --cleared 1 --actions 100000 >"$work/run.log" 2>&1 &
  pid=$!
  sleep "$delay"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  "$player" --data-dir "$data" "$check" >"$work/check.log" 2>&1 ||
    { cat "$work/check.log"; fail "run $run, killed after $delay s: the next start is not sound"; }
  run=$((run + 1))
done
echo "killed: $runs runs killed at random moments, every next start sound"
