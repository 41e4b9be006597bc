#!/bin/sh
# The SDK key and the attribution key are used by the start-up (the simulated services need them) but
# reach neither the log file nor the terminal, even with every line logged.
set -eu
player=$1
script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
sdk_key=VnTestSdkKey-0f3a9c2e7b1d5468-ab12cd34ef56ab78cd90ef12ab34cd56ef78ab90cd12ef34ab56c_90
attribution_key=VNTESTATTRIBUTIONKEY7Q2W9E4R6T1Y
if ! "$player" --verbose --data-dir "$data" --set "AD_SDK_KEY=$sdk_key" \
    --set "ATTRIBUTION_KEY=$attribution_key" "$script" >"$data/terminal.txt" 2>&1; then
    cat "$data/terminal.txt"
    exit 1
fi
log="$data/logs/varnelo.log"
for line in "AdManager: SDK initialised" "attribution: connected"; do
    grep -qF "$line" "$log" || { echo "the start-up never logged \"$line\""; exit 1; }
done
for key in "$sdk_key" "$attribution_key"; do
    if grep -qF "$key" "$log" "$data/terminal.txt"; then
        echo "a secret key reached the log"
        exit 1
    fi
done
