#!/usr/bin/env bash
# Installs, builds and starts Vamora. Without a display it analyses the bundled example in
# batch and writes the results to out/.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"

example=examples/portal-frame.vmr
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x build/app/gui/vamora ]; then
  exec build/app/gui/vamora "$@"
fi

mkdir -p out
cli=build/app/vamora-cli
echo "No display: analysing $example in batch."
"$cli" export "$example" -o out/portal-frame.json
if "$cli" --help 2>&1 | grep -q 'analyze'; then
  "$cli" analyze "$example" --json out/portal-frame-results.json
fi
echo "Results written to out/."
ls -1 out
