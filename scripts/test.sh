#!/usr/bin/env bash
# Installs what is missing, builds everything under AddressSanitizer + UndefinedBehaviorSanitizer
# (and optimised, for the stage explorer and the package), and runs every test (unit tests,
# walkthroughs, the screenshot check, the explorer on every enabled stage), then fuzzes each reader
# of outside data for a while.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --test
jobs=$(nproc 2>/dev/null || echo 2)
# The explore tests search each stage for a minute: an optimised explorer gets ten times as far as
# one under the sanitizers. The package test packs and installs the optimised build, as a player
# gets it (and in a tenth of the time the sanitizer build's 300 MB programs take).
cmake --preset release
cmake --build --preset release -j "$jobs"
cmake --preset asan -DVN_EXPLORER="$PWD/build/release/apps/varnelo-explore" -DVN_PACKAGE_BUILD="$PWD/build/release"
cmake --build --preset asan -j "$jobs"
# The readers of outside data under libFuzzer (clang) are built unoptimised (half the build time;
# long runs use the optimised `fuzz` preset) at the lowest priority while the tests run, in the time
# the tests leave the cores idle (they wait on sockets, timers and sleeps), and then each target's
# kept regression inputs run once and ten seconds of fuzzing from its seeds.
cmake --preset fuzz-quick >/dev/null
mkdir -p build/fuzz-quick
# A process group of its own (killed whole if the tests fail), in this session: a new session would
# be a scheduling group of its own, sharing the cores evenly with the tests whatever its nice level.
set -m
nice -n 19 cmake --build --preset fuzz-quick -j "$jobs" >build/fuzz-quick/build.log 2>&1 &
fuzz_build=$!
set +m
trap 'kill -- -"$fuzz_build" 2>/dev/null || true' EXIT
ctest --preset asan -j "$jobs" --timeout 600 "$@"
if ! wait "$fuzz_build"; then
    tail -n 60 build/fuzz-quick/build.log >&2
    echo "test: the fuzz targets did not build (build/fuzz-quick/build.log)" >&2
    exit 1
fi
trap - EXIT
VN_FUZZ_BUILD=build/fuzz-quick fuzz/run.sh 10
