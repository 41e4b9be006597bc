#!/usr/bin/env bash
# Every figure of the README's "Frame cost" table in one run, each beside its peer: shared libraries,
# start-up, frame and logic cost, idle CPU of the still screens, seeding, a walkthrough's wall time and
# peak memory. Pins everything to the cores given (default 10-13) so the runs compare.
# usage: bench/frame_cost.sh [BUILD_DIR] [CORES]   e.g. bench/frame_cost.sh build/bench 10-13
set -euo pipefail
build=$(realpath "${1:-build/bench}")
cores=${2:-10-13}
pin=(taskset -c "$cores")
display=(xvfb-run -a -s "-screen 0 720x1280x24")

echo "== shared libraries (ldd)"
for app in varnelo varnelo-play varnelo-explore varnelo-check varnelo-monkey; do
    printf '%-16s %3d\n' "$app" "$(ldd "$build/apps/$app" | wc -l)"
done
printf '%-16s %3d\n' bare_window "$(ldd "$build/bench/bare_window" | wc -l)"

echo "== start-up (medians of 7 starts)"
"${display[@]}" "${pin[@]}" "$build/bench/start_bench" 7 2>/dev/null | sed -n '/^figure/,$p'

echo "== frame and logic cost"
"${display[@]}" "${pin[@]}" "$build/bench/scene_bench" 2>/dev/null | sed -n '/^figure/,$p'

echo "== idle CPU over 5 s"
"${pin[@]}" "$(dirname "$0")/idle_cpu.sh" "$build/apps/varnelo" 5

echo "== seeding"
"${pin[@]}" "$build/bench/seed_bench" 2>/dev/null | grep "^BM_"

echo "== stage 1's walkthrough headless"
/usr/bin/time -f "%e s, %M KB peak" "${pin[@]}" "$build/apps/varnelo-play" content/walkthroughs/stage01.play \
    2>&1 >/dev/null | tail -1
