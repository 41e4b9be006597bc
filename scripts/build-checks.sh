#!/usr/bin/env bash
# Builds the two configurations the test run does not: the whole project with clang 14 (warnings are
# errors here, so it stays as clean as the GCC build) and the engine-only build with its tests.
# Each in its own folder under build/; stops at the first one that fails.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
if ! command -v clang++-14 >/dev/null; then
    echo "clang++-14 is not installed (apt-get install clang-14)" >&2
    exit 1
fi
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

echo "== clang 14"
CC=clang-14 CXX=clang++-14 cmake -B build/clang -DCMAKE_BUILD_TYPE=Debug -DVN_BENCH=OFF \
    -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8 -DCMAKE_CXX_FLAGS=-Werror "${launcher[@]}"
cmake --build build/clang -j "$jobs"

echo "== engine only"
cmake -B build/engine-only -DVN_ENGINE_ONLY=ON -DVN_BENCH=OFF "${launcher[@]}"
cmake --build build/engine-only -j "$jobs"
ctest --test-dir build/engine-only -j "$jobs" --timeout 600 --output-on-failure
