#!/usr/bin/env bash
# Whole-process benchmark of vamora-cli on the generated 100 x 100 frame written as a project
# file (30,300 equations). Every command is timed as a whole process by hyperfine beside its
# in-process reference from the same run: cli_reference reads the same file and runs the same
# analysis, then exits without tearing anything down. Times are CPU times (user + system; the
# machine is shared). Prints a Markdown table.
#
# The outputs go to a memory file system (/dev/shm when there is one, or CLI_BENCH_OUT) so that
# the figures are the program's rather than the disk's; beside each JSON run the time of
# copying its file with dd into a new file in the same folder shows what the file system alone
# costs for those bytes.
# usage: bench/cli_bench.sh BUILD_DIR [RUNS]   (BUILD_DIR: a Release build with VAMORA_BENCH=ON)
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-3}
cli="$build/app/vamora-cli"
for exe in "$cli" "$build/bench/frame_project" "$build/bench/cli_reference"; do
  [ -x "$exe" ] || { echo "cli_bench.sh: $exe is missing (build it first)" >&2; exit 1; }
done
outRoot=${CLI_BENCH_OUT:-}
if [ -z "$outRoot" ]; then
  outRoot=${TMPDIR:-/tmp}
  [ -d /dev/shm ] && [ -w /dev/shm ] && outRoot=/dev/shm
fi
work=$(mktemp -d "$outRoot/cli-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
# No user settings of this machine: the defaults of a fresh installation.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=offscreen

n=${CLI_BENCH_N:-100}
steps=${CLI_BENCH_STEPS:-1000}
"$build/bench/frame_project" "$n" "$work/frame.vmr"
"$build/bench/frame_project" "$n" "$work/dynamic.vmr" --dynamic "$steps"

# Each group: the reference, then the commands measured against it (name|command).
ref="$build/bench/cli_reference"
groups=(
  "static|$ref static $work/frame.vmr
analyze --static|$cli analyze $work/frame.vmr --static
analyze --static --json|$cli analyze $work/frame.vmr --static --json $work/static.json
dd of the JSON|dd if=$work/static.json of=$work/copy.json bs=1M status=none"
  "modal|$ref modal $work/dynamic.vmr
analyze --modal|$cli analyze $work/dynamic.vmr --modal
analyze --modal --json|$cli analyze $work/dynamic.vmr --modal --json $work/modal.json
dd of the JSON|dd if=$work/modal.json of=$work/copy.json bs=1M status=none"
  "dynamic|$ref dynamic $work/dynamic.vmr
analyze --dynamic|$cli analyze $work/dynamic.vmr --dynamic
analyze --dynamic --json|$cli analyze $work/dynamic.vmr --dynamic --json $work/dynamic.json
dd of the JSON|dd if=$work/dynamic.json of=$work/copy.json bs=1M status=none"
  "static|$ref static $work/frame.vmr
report -o .txt|$cli report $work/frame.vmr -o $work/report.txt
report -o .rtf|$cli report $work/frame.vmr -o $work/report.rtf
draw moment .png|$cli draw $work/frame.vmr --picture moment -o $work/moment.png
draw structure .svg|$cli draw $work/frame.vmr --picture structure -o $work/structure.svg"
)

echo "| frame | command | CPU s | wall s | reference | reference CPU s | ratio | output MB | output MB/s |"
echo "|---|---|---|---|---|---|---|---|---|"
for group in "${groups[@]}"; do
  args=()
  names=()
  while IFS='|' read -r name command; do
    names+=("$name")
    args+=(-n "$name" "$command")
  done <<<"$group"
  hyperfine -N --style none --runs "$runs" --warmup 0 --export-csv "$work/times.csv" \
    "${args[@]}" >/dev/null
  # CSV: command,mean,stddev,median,user,system,min,max (one row per command, in order).
  mapfile -t rows < <(tail -n +2 "$work/times.csv")
  IFS=, read -r refName _ _ _ refUser refSystem _ _ <<<"${rows[0]}"
  plainCpu=""
  for ((i = 1; i < ${#rows[@]}; i++)); do
    IFS=, read -r name mean _ _ user system _ _ <<<"${rows[$i]}"
    out=""
    case "$name" in
      dd*) out="$work/copy.json" ;;
      *--json) out="$work/$(echo "$name" | awk '{print substr($2, 3)}').json" ;;
      report*.txt) out="$work/report.txt" ;;
      report*.rtf) out="$work/report.rtf" ;;
      draw\ moment*) out="$work/moment.png" ;;
      draw\ structure*) out="$work/structure.svg" ;;
    esac
    bytes=0
    [ -n "$out" ] && [ -f "$out" ] && bytes=$(stat -c %s "$out")
    awk -v frame="${n}x$n" -v name="$name" -v mean="$mean" -v cpu="$(awk -v u="$user" -v s="$system" 'BEGIN{print u+s}')" \
      -v ref="cli_reference $refName" -v refCpu="$(awk -v u="$refUser" -v s="$refSystem" 'BEGIN{print u+s}')" \
      -v bytes="$bytes" -v plain="$plainCpu" 'BEGIN {
        rate = "";
        # --json: the output rate is its size over the time it added to the run without it.
        if (name ~ /--json$/ && plain != "" && cpu > plain) rate = sprintf("%.0f", bytes / 1e6 / (cpu - plain));
        printf "| %s | %s | %.3f | %.3f | %s | %.3f | %.2f | %.1f | %s |\n",
          frame, name, cpu, mean, ref, refCpu, cpu / refCpu, bytes / 1e6, rate }'
    case "$name" in analyze*--json) ;; analyze*) plainCpu=$(awk -v u="$user" -v s="$system" 'BEGIN{print u+s}') ;; esac
  done
done
echo
echo "Dynamic record: $steps time steps of 0.01 s, 10 modes; $runs runs of every command, outputs"
echo "in $outRoot. MB/s of a --json run: its output over the CPU time it adds to the same"
echo "analysis without output."
rm -f "$work"/*.json
