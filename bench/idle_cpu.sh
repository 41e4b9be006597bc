#!/usr/bin/env bash
# Idle CPU of the game window under a virtual display: the share of one core the process uses over
# SECONDS while nothing is touched. Screens: "title" (the title, left to settle), "hall" (stage 1's
# ticket hall, a screen where nothing moves), "room" (stage 1's waiting room, whose stove flickers at
# 6 frames a second), "stage02" .. "stage08" (each stage's first screen once its opening lines are
# tapped through). The stage screens are reached with real clicks (xdotool). Then the same for a
# bare SDL2 window waiting for input, the floor the figures are held to.
# usage: bench/idle_cpu.sh [BINARY] [SECONDS] [SCREEN...]   e.g. bench/idle_cpu.sh build/bench/apps/varnelo 5
# (all screens when none is named)
set -euo pipefail
binary=$(realpath "${1:-build/bench/apps/varnelo}")
seconds=${2:-5}
screens=("${@:3}")
[ ${#screens[@]} -gt 0 ] || screens=(title hall room stage02 stage03 stage04 stage05 stage06 stage07 stage08)
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "idle_cpu: $tool is missing (apt-get install xvfb xdotool)" >&2; exit 2; }
done

# Runs inside the virtual display: starts the game at a fresh first start, goes to SCREEN, measures.
measure() {
    local screen=$1 data
    data=$(mktemp -d)
    local scene=Stage01
    case $screen in title) scene=Boot ;; stage*) scene=Stage${screen#stage} ;; esac
    "$binary" --data-dir "$data" --no-devserver --scene "$scene" \
        --quit-after $((seconds + 30)) >/dev/null 2>&1 &
    local app=$!
    local window
    window=$(xdotool search --sync --pid $app | head -1)
    if [ "$screen" = title ]; then
        sleep 8
    else
        sleep 4
        # Through the stage's opening lines (the green arrow), then for the hall the left arrow.
        for _ in 1 2 3 4 5 6 7 8; do xdotool mousemove --window "$window" 360 568 click 1; sleep 0.6; done
        [ "$screen" = hall ] && xdotool mousemove --window "$window" 44 569 click 1
        sleep 2
    fi
    xdotool mousemove --window "$window" 200 150
    sleep 1
    local hz t0 t1 s0 s1
    hz=$(getconf CLK_TCK)
    t0=$(awk '{print $14 + $15}' /proc/$app/stat); s0=$(date +%s.%N)
    sleep "$seconds"
    t1=$(awk '{print $14 + $15}' /proc/$app/stat); s1=$(date +%s.%N)
    kill $app 2>/dev/null || true
    wait $app 2>/dev/null || true
    rm -rf "$data"
    awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s0="$s0" -v s1="$s1" -v screen="$screen" \
        'BEGIN { printf "idle %-6s %.3f of a core over %.1f s\n", screen, (b - a) / hz / (s1 - s0), s1 - s0 }'
}

# The floor: a bare SDL2 window of the same size waiting for input (bench/bare_window, beside apps/).
bare=$(dirname "$binary")/../bench/bare_window
if [ "${VN_IDLE_INSIDE:-}" = 1 ]; then
    for screen in "${screens[@]}"; do measure "$screen"; done
    if [ -x "$bare" ]; then
        "$bare" 0 --idle "$seconds" | awk -v s="$seconds" '/^idle:/ { printf "idle bare   %.3f of a core over %.1f s (bare SDL2 window)\n", $2, s }'
    fi
else
    VN_IDLE_INSIDE=1 exec xvfb-run -a -s "-screen 0 720x1280x24" "$0" "$binary" "$seconds" "${screens[@]}"
fi
