#!/usr/bin/env bash
# Installs, builds and starts Vamora (the window, with the bundled portal frame). Without a
# display it analyses the bundled examples in batch and writes their results to out/.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x build/app/gui/vamora ]; then
  # The window, with the bundled portal frame unless a project is named.
  if [ $# -eq 0 ]; then set -- examples/portal-frame.vmr; fi
  exec build/app/gui/vamora "$@"
fi

cli=build/app/vamora-cli
mkdir -p out
for example in examples/portal-frame.vmr examples/elcentro-frame.vmr; do
  name=$(basename "$example" .vmr)
  echo "Analysing $example"
  "$cli" analyze "$example" --json "out/$name-results.json" --text "out/$name-results.txt"
  "$cli" report "$example" -o "out/$name-report.rtf"
done
"$cli" draw examples/portal-frame.vmr --picture moment -o out/portal-frame-moment.png
"$cli" draw examples/elcentro-frame.vmr --picture mode --mode 1 -o out/elcentro-frame-mode1.png
echo "Results written to out/:"
ls -1 out
