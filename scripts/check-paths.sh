#!/usr/bin/env bash
# Fails when a build, test, benchmark or CI file refers to a path outside the repository: the
# project must build and test from a fresh clone with nothing beside it. It looks for parent
# directories above the source tree (".." after a source-dir variable or a leading "../") and
# for the sibling reading folder that lies beside the clone on development machines.
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files -- 'CMakeLists.txt' '*/CMakeLists.txt' '*.cmake' '*.sh' '.ci/*' \
  'scripts/*' 'tests/*' 'bench/*' 'fuzz/*' 'CMakePresets.json' | grep -vE '\.(png|vmr|json|at2)$' |
  grep -v '^scripts/check-paths.sh$')
pattern='(SOURCE_DIR\}|BINARY_DIR\}|PROJECT_DIR\})/\.\.(/|"|$)|(^|[" (=])\.\./|\bshared/data\b|/work/'
if hits=$(grep -nE "$pattern" $files); then
  echo "Paths outside the repository in build or test files:" >&2
  echo "$hits" >&2
  exit 1
fi
echo "No build or test file refers to a path outside the repository."
