#!/bin/sh
# Runs one window test on a full disk: a small tmpfs, filled to the last
# byte, in a mount namespace of the test's own, which vanishes with it. The
# test finds it in TERMIVA_FULL_DISK. Skipped (77) where mounting is not allowed.
set -u
test=$1 case=$2
unshare -m true 2>/dev/null || exit 77
disk=$(mktemp -d)
trap 'rmdir "$disk"' EXIT
unshare -m sh -c '
mount -t tmpfs -o size=64k tmpfs "$1" || exit 77
printf "termiva-navrh 1\n# dřívější návrh\n" > "$1/navrh.tuv"
head -c 1048576 /dev/zero > "$1/vypln" 2>/dev/null
TERMIVA_FULL_DISK=$1 exec "$2" "$3"
' sh "$disk" "$test" "$case"
