#!/bin/sh
# --save-design on a full disk and into a read-only folder, for real: each on
# a small tmpfs in a mount namespace of the test's own, which vanishes with it.
# The existing design must survive, and the user is told why in Czech.
# Needs root; skipped (77) where mounting is not allowed.
set -u
calc=$1
unshare -m true 2>/dev/null || exit 77
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/disk"

unshare -m sh -u -c '
calc=$1 work=$2 disk=$2/disk
mount -t tmpfs -o size=16k tmpfs "$disk" || exit 77
printf "termiva-navrh 1\n# původní návrh\n" > "$disk/navrh.tuv"
# Fill the disk to the last byte.
head -c 1048576 /dev/zero > "$disk/vypln" 2>/dev/null
fail=0
expect() {  # case, expected stderr line; runs the calculator on navrh.tuv
    "$calc" --preset 1 --save-design "$disk/navrh.tuv" > "$work/out" 2> "$work/err"
    status=$?
    if [ "$status" != 2 ] || [ "$(cat "$work/err")" != "$2" ] || [ -s "$work/out" ]; then
        echo "$1: status $status, stderr: $(cat "$work/err")"; echo "  expected: $2"; fail=1
    fi
    if [ "$(cat "$disk/navrh.tuv")" != "$(printf "termiva-navrh 1\n# původní návrh")" ]; then
        echo "$1: the existing design did not survive"; fail=1
    fi
    if [ "$(ls "$disk")" != "$(printf "navrh.tuv\nvypln")" ]; then
        echo "$1: left behind: $(ls "$disk")"; fail=1
    fi
}
expect "full disk" "termiva-calc: --save-design: soubor „$disk/navrh.tuv“ nelze zapsat: na disku není místo"
rm "$disk/vypln" && head -c 4096 /dev/zero > "$disk/vypln"
mount -o remount,ro "$disk"
expect "read-only folder" "termiva-calc: --save-design: soubor „$disk/navrh.tuv“ nelze vytvořit: disk je jen pro čtení"
exit $fail
' sh "$calc" "$work"
