#!/usr/bin/env bash
# Retakes the README's pictures: plays the stage walkthroughs, the whole game's, the questionnaire's and the hints' in a real window on a virtual display
# (xvfb-run) and keeps its screenshot steps in docs/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --test
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target varnelo devserver
mkdir -p docs/screenshots
xvfb-run -a -s "-screen 0 720x1280x24" \
  build/release/apps/varnelo --size 540x960 --play content/walkthroughs/stage01.play --screenshots docs/screenshots
xvfb-run -a -s "-screen 0 720x1280x24" \
  build/release/apps/varnelo --size 540x960 --play content/walkthroughs/stage02.play --screenshots docs/screenshots
xvfb-run -a -s "-screen 0 720x1280x24" \
  build/release/apps/varnelo --size 540x960 --play content/walkthroughs/stage05.play --screenshots docs/screenshots
xvfb-run -a -s "-screen 0 720x1280x24" \
  build/release/apps/varnelo --size 540x960 --play content/walkthroughs/stage03.play --screenshots docs/screenshots
xvfb-run -a -s "-screen 0 720x1280x24" \
  build/release/apps/varnelo --size 540x960 --play content/walkthroughs/stage04.play --screenshots docs/screenshots
xvfb-run -a -s "-screen 0 720x1280x24" \
  build/release/apps/varnelo --size 540x960 --play content/walkthroughs/stage06.play --screenshots docs/screenshots
xvfb-run -a -s "-screen 0 720x1280x24" \
  build/release/apps/varnelo --size 540x960 --play content/walkthroughs/questionnaire.play --screenshots docs/screenshots
xvfb-run -a -s "-screen 0 720x1280x24" \
  build/release/apps/varnelo --size 540x960 --play content/walkthroughs/stage07.play --screenshots docs/screenshots
xvfb-run -a -s "-screen 0 720x1280x24" \
  build/release/apps/varnelo --size 540x960 --play content/walkthroughs/stage08_ending1.play --screenshots docs/screenshots
xvfb-run -a -s "-screen 0 720x1280x24" \
  build/release/apps/varnelo --size 540x960 --play content/walkthroughs/stage08_ending2.play --screenshots docs/screenshots
xvfb-run -a -s "-screen 0 720x1280x24" \
  build/release/apps/varnelo --size 540x960 --play content/walkthroughs/hints.play --screenshots docs/screenshots
xvfb-run -a -s "-screen 0 720x1280x24" \
  build/release/apps/varnelo --size 540x960 --play content/walkthroughs/whole_game.play --screenshots docs/screenshots
# The in-house ad panel needs an install ping that allows it: a devserver of its own answers so.
port=38517
build/release/tools/devserver/devserver --port "$port" --in-house-ad >/dev/null &
devserver=$!
trap 'kill "$devserver" 2>/dev/null' EXIT
sleep 1
base=http://127.0.0.1:$port
xvfb-run -a -s "-screen 0 720x1280x24" \
  build/release/apps/varnelo --size 540x960 --data-dir "$(mktemp -d)" --no-devserver \
  --set SHEET_BASE_URL=$base --set DOMAIN=$base --set baseurl=$base/ --set subbaseurl=$base/sub/ \
  --play docs/screenshots/in_house_ad.play --screenshots docs/screenshots
