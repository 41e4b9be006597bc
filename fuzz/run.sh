#!/usr/bin/env bash
# Runs the libFuzzer targets built by `cmake --preset fuzz && cmake --build --preset fuzz`.
#   fuzz/run.sh [SECONDS]                      every target: its kept regression inputs once, then
#                                              SECONDS (default 10) of fuzzing from its seeds
#   fuzz/run.sh --long TARGET [LIBFUZZER-ARG...]  one target until stopped (or -runs=N,
#                                              -max_total_time=S, -workers=N -jobs=N); what it finds
#                                              new is kept in build/fuzz/corpus/TARGET
# Findings are written to build/fuzz/artifacts/TARGET/; a fixed one's input belongs in
# fuzz/regressions/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bin=$root/build/fuzz/fuzz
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
    mkdir -p "build/fuzz/artifacts/$target" "build/fuzz/corpus/$target"
}

# -timeout: an input that takes over a second is a finding; -rss_limit_mb: so is one that needs 2 GB.
common_args() {
    echo "-timeout=2 -rss_limit_mb=2048 -artifact_prefix=$root/build/fuzz/artifacts/$1/ $(dictionary_args "$1")"
}

if [[ "${1:-}" == "--long" ]]; then
    target=${2:?usage: fuzz/run.sh --long TARGET [LIBFUZZER-ARG...]}
    shift 2
    prepare "$target"
    # With -jobs, libFuzzer writes a log per job into the working folder.
    cd "build/fuzz/artifacts/$target"
    # shellcheck disable=SC2046
    exec "$bin/$target" $(common_args "$target") -print_final_stats=1 "$@" \
        "$root/build/fuzz/corpus/$target" "$root/fuzz/corpus/$target"
fi

seconds=${1:-10}
for target in $(targets); do
    prepare "$target"
    regressions=(fuzz/regressions/"$target"/*)
    if [[ -e "${regressions[0]}" ]]; then
        # shellcheck disable=SC2046
        "$bin/$target" $(common_args "$target") "${regressions[@]}" > "build/fuzz/artifacts/$target/regressions.log" 2>&1 ||
            { cat "build/fuzz/artifacts/$target/regressions.log" >&2; echo "fuzz: $target fails a kept regression input" >&2; exit 1; }
    fi
    work=$(mktemp -d)
    # shellcheck disable=SC2046
    if ! "$bin/$target" $(common_args "$target") -max_total_time="$seconds" -print_final_stats=1 \
            "$work" "fuzz/corpus/$target" > "build/fuzz/artifacts/$target/run.log" 2>&1; then
        rm -rf "$work"
        tail -n 60 "build/fuzz/artifacts/$target/run.log" >&2
        echo "fuzz: $target found a fault (input in build/fuzz/artifacts/$target/)" >&2
        exit 1
    fi
    rm -rf "$work"
    echo "fuzz: $target $(grep -o 'stat::number_of_executed_units: [0-9]*' "build/fuzz/artifacts/$target/run.log" | grep -o '[0-9]*$') runs in ${seconds} s, no fault"
done
