#!/usr/bin/env bash
# Installs what is missing, builds the game and opens it in a window.
# Without a display: run it under xvfb-run, or play a script headless with build/release/apps/varnelo-play.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target varnelo varnelo-play devserver
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && "${SDL_VIDEODRIVER:-}" != "dummy" ]]; then
  cat >&2 <<'MSG'
No display found. Either run the window under a virtual display:
    xvfb-run -s "-screen 0 720x1280x24" scripts/play.sh
or play a script headless (no window at all):
    build/release/apps/varnelo-play content/walkthroughs/stage01.play
MSG
  exit 1
fi
exec build/release/apps/varnelo "$@"
