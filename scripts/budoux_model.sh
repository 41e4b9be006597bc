#!/usr/bin/env bash
# Refreshes the Japanese phrase model the labels wrap with (platform/ui/budoux/ja.json) from the
# BudouX package of the npm registry. Needs node and npm; the build itself needs neither.
# Usage: scripts/budoux_model.sh [VERSION]
set -euo pipefail

version="${1:-0.10.4}"
here="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

npm install --prefix "$work" --no-save --silent "budoux@$version" >/dev/null
node -e '
const path = require("path");
const model = require(path.join(process.argv[1], "node_modules/budoux/dist/data/models/ja.js")).model;
process.stdout.write(JSON.stringify(model) + "\n");
' "$work" >"$here/platform/ui/budoux/ja.json"
echo "platform/ui/budoux/ja.json: BudouX $version"
