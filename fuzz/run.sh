#!/usr/bin/env bash
# Runs the libFuzzer targets built by `cmake --preset fuzz && cmake --build --preset fuzz` (or the
# build folder VN_FUZZ_BUILD names, such as build/fuzz-quick).
#   fuzz/run.sh [SECONDS]                      every target (as many at once as there are cores):
#                                              its kept regression inputs once, then
#                                              SECONDS (default 10) of fuzzing from its seeds
#   fuzz/run.sh --long TARGET [LIBFUZZER-ARG...]  one target until stopped (or -runs=N,
#                                              -max_total_time=S, -workers=N -jobs=N); what it finds
#                                              new is kept in BUILD/corpus/TARGET
# Findings are written to BUILD/artifacts/TARGET/; a fixed one's input belongs in
# fuzz/regressions/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/${VN_FUZZ_BUILD:-build/fuzz}
bin=$out/fuzz
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

targets() {
    for source in fuzz/*_fuzz.cpp; do basename "$source" .cpp; done
}

# The dictionary of a target's input format, when it has one.
dictionary_args() {
    case "$1" in
        scene_loader_fuzz) echo "-dict=$root/fuzz/dict/scene.dict" ;;
        story_text_fuzz) echo "-dict=$root/fuzz/dict/story_text.dict" ;;
        xml_document_fuzz | settings_document_fuzz) echo "-dict=$root/fuzz/dict/xml.dict" ;;
        settings_store_fuzz | init_answer_fuzz | catalogue_fuzz) echo "-dict=$root/fuzz/dict/json.dict" ;;
    esac
}

prepare() {
    local target=$1
    [[ -x "$bin/$target" ]] || { echo "fuzz: $bin/$target is not built" >&2; exit 1; }
    mkdir -p "$out/artifacts/$target" "$out/corpus/$target"
}

# -timeout: an input that takes over a second is a finding; -rss_limit_mb: so is one that needs 2 GB.
common_args() {
    echo "-timeout=2 -rss_limit_mb=2048 -artifact_prefix=$out/artifacts/$1/ $(dictionary_args "$1")"
}

if [[ "${1:-}" == "--long" ]]; then
    target=${2:?usage: fuzz/run.sh --long TARGET [LIBFUZZER-ARG...]}
    shift 2
    prepare "$target"
    # With -jobs, libFuzzer writes a log per job into the working folder.
    cd "$out/artifacts/$target"
    # shellcheck disable=SC2046
    exec "$bin/$target" $(common_args "$target") -print_final_stats=1 "$@" \
        "$out/corpus/$target" "$root/fuzz/corpus/$target"
fi

# One target's short run; its summary line on success, its log's end on a fault.
short_run() {
    local target=$1 seconds=$2 log="$out/artifacts/$1"
    local regressions=(fuzz/regressions/"$target"/*)
    if [[ -e "${regressions[0]}" ]]; then
        # shellcheck disable=SC2046
        if ! "$bin/$target" $(common_args "$target") "${regressions[@]}" > "$log/regressions.log" 2>&1; then
            tail -n 60 "$log/regressions.log" >&2
            echo "fuzz: $target fails a kept regression input" >&2
            return 1
        fi
    fi
    local work
    work=$(mktemp -d)
    local status=0
    # shellcheck disable=SC2046
    "$bin/$target" $(common_args "$target") -max_total_time="$seconds" -print_final_stats=1 \
        "$work" "fuzz/corpus/$target" > "$log/run.log" 2>&1 || status=$?
    rm -rf "$work"
    if [[ $status -ne 0 ]]; then
        tail -n 60 "$log/run.log" >&2
        echo "fuzz: $target found a fault (input in $log/)" >&2
        return 1
    fi
    echo "fuzz: $target $(grep -o 'stat::number_of_executed_units: [0-9]*' "$log/run.log" | grep -o '[0-9]*$') runs in $seconds s, no fault"
}

# As many targets at once as there are cores (each is one process).
seconds=${1:-10}
parallel=$(nproc 2>/dev/null || echo 1)
failed=0
running=0
for target in $(targets); do
    prepare "$target"
    short_run "$target" "$seconds" &
    running=$((running + 1))
    if [[ $running -ge $parallel ]]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
done
while [[ $running -gt 0 ]]; do
    wait -n || failed=1
    running=$((running - 1))
done
exit $failed
