#!/usr/bin/env bash
# vamora-cli outputs never destroy an input or a special file: an output that is one of the
# command's inputs (under any name) is refused, a read-only file is refused, a pipe stays a
# pipe, "-" is standard output; damaged inputs are refused with one line.
# usage: output_safety_test.sh VAMORA_CLI EXAMPLES_DIR
set -u
cli=$1
examples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"  # keep the user's settings out of it
passed=0
failed=0
check() {  # check NAME CONDITION...
    local name=$1
    shift
    if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $name"; fi
}
# A failing call: a non-zero exit and exactly one line on standard error that names the
# problem.
fails_with() {  # fails_with PATTERN ARGS...
    local pattern=$1
    shift
    local err rc
    err=$("$cli" "$@" 2>&1 >/dev/null)
    rc=$?
    [ "$rc" -ne 0 ] && [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] && [[ "$err" == *"$pattern"* ]]
}

project="$examples/portal-frame.vmr"
cp "$project" "$work/p.vmr"
cp "$examples/portal-frame.json" "$work/p.json"
printf '0 0\n0.5 1\n1 0\n' > "$work/rec.txt"
ln -s "$work/p.vmr" "$work/link.vmr"
ln "$work/p.vmr" "$work/hard.txt"
ln "$work/p.vmr" "$work/hard.png"
cp "$work/p.vmr" "$work/p.before"
cp "$work/p.json" "$work/json.before"
cp "$work/rec.txt" "$work/rec.before"

# Every command with its output on one of its inputs: by the same name, through a link, or
# as a second name (hard link) of the same file.
while IFS='|' read -r what args; do
    # shellcheck disable=SC2086
    check "$what refused" fails_with "is the input file" $args
done <<ROWS
analyze --json onto the project|analyze $work/p.vmr --json $work/p.vmr
analyze --text onto a link to the project|analyze $work/p.vmr --text $work/link.vmr
export onto a second name of the project|export $work/p.vmr -o $work/hard.txt
import onto its JSON|import $work/p.json -o $work/p.json
report onto a second name of the project|report $work/p.vmr -o $work/hard.txt
draw onto a second name of the project|draw $work/p.vmr --picture structure -o $work/hard.png
accelerogram onto its record|accelerogram $work/p.vmr --read $work/rec.txt --format time-value -o $work/rec.txt
ROWS
check "project intact" cmp -s "$work/p.vmr" "$work/p.before"
check "JSON intact" cmp -s "$work/p.json" "$work/json.before"
check "record intact" cmp -s "$work/rec.txt" "$work/rec.before"
check "link still a link" test -L "$work/link.vmr"

# The accelerogram command's output is the project with the record added: saving it back onto
# the project is allowed, like any save.
cp "$work/p.vmr" "$work/inplace.vmr"
check "accelerogram saved onto its project" "$cli" accelerogram "$work/inplace.vmr" \
    --read "$work/rec.txt" --format time-value -o "$work/inplace.vmr"
check "project with the record differs" test "$(cmp -s "$work/inplace.vmr" "$work/p.vmr"; echo $?)" = 1

# A read-only target is refused, whoever runs the program, and stays as it was.
printf 'keep' > "$work/ro.json"
chmod 444 "$work/ro.json"
check "read-only target refused" fails_with "ro.json is read-only" export "$work/p.vmr" -o "$work/ro.json"
check "read-only target intact" test "$(cat "$work/ro.json")" = keep

check "read-only results target refused" fails_with "ro.json is read-only" \
    analyze "$work/p.vmr" --json "$work/ro.json"

# Results go into their files as they are produced: the same bytes as on standard output, and
# nothing but the outputs left in the folder.
mkdir "$work/out"
"$cli" analyze "$work/p.vmr" --json "$work/out/r.json" --text "$work/out/r.txt"
"$cli" analyze "$work/p.vmr" --json - > "$work/r-stdout.json"
"$cli" analyze "$work/p.vmr" --text - > "$work/r-stdout.txt"
check "streamed results JSON" cmp -s "$work/out/r.json" "$work/r-stdout.json"
check "streamed result texts" cmp -s "$work/out/r.txt" "$work/r-stdout.txt"
check "results JSON not empty" test -s "$work/out/r.json"
check "no temporary file left" test "$(ls -A "$work/out" | tr '\n' ' ')" = "r.json r.txt "

# A named pipe gets the output and stays a pipe.
mkfifo "$work/pipe"
cat "$work/pipe" > "$work/from-pipe" &
reader=$!
"$cli" export "$work/p.vmr" -o "$work/pipe"
exec 3<> "$work/pipe"  # never blocks; releases the reader should the command not have opened it
exec 3>&-
wait "$reader"
check "pipe still a pipe" test -p "$work/pipe"
check "pipe carried the output" cmp -s "$work/from-pipe" "$examples/portal-frame.json"

# "-" is standard output, for binary output too.
"$cli" import "$work/p.json" -o - > "$work/stdout.vmr"
check "import to standard output" cmp -s "$work/stdout.vmr" "$project"
check "no file named -" test ! -e ./-
# /dev/stdout is a link to whatever standard output is, here a pipe: written in place.
"$cli" export "$work/p.vmr" -o /dev/stdout | cat > "$work/devstdout.json"
check "export to /dev/stdout through a pipe" cmp -s "$work/devstdout.json" "$examples/portal-frame.json"

# Damaged inputs: one line each, nothing written.
{ cat "$project"; printf 'x'; } > "$work/tail.vmr"
check "bytes after the project" fails_with "bytes after the end of the project" \
    export "$work/tail.vmr" -o "$work/o.json"
check "endless input refused at once" fails_with "not a Vamora project" \
    export /dev/zero -o "$work/o.json"
printf '{"format":"vamora-project-1","format":"vamora-project-1"}' > "$work/dup.json"
check "repeated JSON key" fails_with 'duplicate key "format"' import "$work/dup.json" -o "$work/o.vmr"
check "no output written on failure" test ! -e "$work/o.json" -a ! -e "$work/o.vmr"

# --help is an answer, not a mistake: standard output and exit 0.
out=$("$cli" --help 2> "$work/help.err")
rc=$?
check "--help exits 0" test "$rc" -eq 0
check "--help on standard output" test -n "$out" -a ! -s "$work/help.err"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
