#!/usr/bin/env bash
# vamora-cli export/import: the examples convert both ways unchanged, and each kind of bad
# input gives one line on standard error and a non-zero exit.
# usage: export_import_test.sh VAMORA_CLI EXAMPLES_DIR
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

for file in "$examples"/*.vmr; do
    name=$(basename "$file" .vmr)
    "$cli" export "$examples/$name.vmr" -o "$work/$name.json"
    check "$name export matches its JSON form" cmp -s "$work/$name.json" "$examples/$name.json"
    "$cli" import "$examples/$name.json" -o "$work/$name.vmr"
    check "$name import matches its binary form" cmp -s "$work/$name.vmr" "$examples/$name.vmr"
done

printf 'plain text, not a project' > "$work/text.vmr"
head -c 200 "$examples/portal-frame.vmr" > "$work/cut.vmr"
echo '{"format":"vamora-project-1","Cvor":[{"X":0,"Y":0,"Rx":300}]}' > "$work/bad.json"
# Each failing call: a non-zero exit, exactly one line on standard error, and that line names
# the problem.
fails_with() {  # fails_with PATTERN ARGS...
    local pattern=$1
    shift
    local err rc
    err=$("$cli" "$@" 2>&1 >/dev/null)
    rc=$?
    [ "$rc" -ne 0 ] && [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] && [[ "$err" == *"$pattern"* ]]
}
check "missing file" fails_with "No such file or directory" export "$work/none.vmr" -o "$work/o.json"
check "not a project" fails_with "not a Vamora project" export "$work/text.vmr" -o "$work/o.json"
check "damaged project" fails_with "damaged project file" export "$work/cut.vmr" -o "$work/o.json"
check "bad JSON field" fails_with "Cvor[0].Rx: expected an integer 0..255" \
    import "$work/bad.json" -o "$work/o.vmr"
check "no output written on failure" test ! -e "$work/o.vmr"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
