#!/usr/bin/env bash
# Which libraries each program mode maps, as the dynamic loader reports
# every one it loads (LD_DEBUG=files), dlopen included:
#   termiva-calc --design FILE --json     no Qt library at all;
#   termiva-calc --design FILE --report   Qt's painting, no libQt6Widgets;
#   termiva at its start                  no libcups (loaded at the first
#                                         printout).
#
#   library_maps.sh TERMIVA_CALC TERMIVA DESIGN_FILE
set -u
calc=$1 termiva=$2 design=$3
dir=$(mktemp -d)
pid=
cleanup() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
failed=0

# The libraries a run loaded, one name a line.
loaded() {
    sed -n 's/.*file=\([^ ]*\) \[.*/\1/p' "$1".* | sort -u
}

# expect_none RUN_LABEL LOG PATTERN: no library of the run matches PATTERN.
expect_none() {
    local found
    found=$(loaded "$2" | grep -E "$3")
    if [[ -n $found ]]; then
        echo "FAIL $1 maps $(echo $found)"
        failed=1
    else
        echo "ok   $1 maps nothing of $3"
    fi
}

LD_DEBUG=files LD_DEBUG_OUTPUT=$dir/json "$calc" --design "$design" --json >/dev/null || {
    echo "FAIL termiva-calc --json exited $?"
    failed=1
}
expect_none "termiva-calc --json" "$dir/json" 'libQt6'

LD_DEBUG=files LD_DEBUG_OUTPUT=$dir/report "$calc" --design "$design" --report "$dir/protokol.pdf" >/dev/null || {
    echo "FAIL termiva-calc --report exited $?"
    failed=1
}
[[ -s $dir/protokol.pdf ]] || { echo "FAIL termiva-calc --report wrote no report"; failed=1; }
loaded "$dir/report" | grep -q libQt6Gui || { echo "FAIL termiva-calc --report did not load Qt at all"; failed=1; }
expect_none "termiva-calc --report" "$dir/report" 'libQt6Widgets'

# termiva until its first window is up: the platform plugin is loaded
# before, and the window's libraries are all there once it has been shown.
QT_QPA_PLATFORM=offscreen LD_DEBUG=files LD_DEBUG_OUTPUT=$dir/termiva "$termiva" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 300); do
    grep -qs libqoffscreen "$dir"/termiva.* && break
    sleep 0.1
done
sleep 2
kill -0 "$pid" 2>/dev/null || { echo "FAIL termiva ended at its start"; failed=1; }
loaded "$dir/termiva" | grep -q libqoffscreen || { echo "FAIL termiva loaded no platform"; failed=1; }
expect_none "termiva at its start" "$dir/termiva" 'libcups'
exit $failed
