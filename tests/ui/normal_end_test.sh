#!/usr/bin/env bash
# termiva on a display of its own (Xvfb), ended the way a user ends it at
# once: the notice declined with the keyboard ("Neberu na vědomí"). A
# normal end exits 0 with nothing on stderr from the sanitizers; under
# AddressSanitizer the leak check runs at that end (the asan test preset
# passes tests/lsan-suppressions.txt).
#
#   normal_end_test.sh PROGRAM
# Exit status 77 (skipped) without Xvfb or xdotool.
set -u
program=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || {
    echo "needs Xvfb and xdotool"
    exit 77
}

dir=$(mktemp -d)
pid=
# -noreset: without it the server resets whenever its last client leaves,
# and a program still in its connection handshake at that moment (xdotool
# polls below while a slow sanitized build connects) is dropped with
# "could not connect to display".
Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp -noreset 4>"$dir/display" 2>/dev/null &
xvfb=$!
cleanup() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
for _ in $(seq 100); do
    [[ -s $dir/display ]] && break
    sleep 0.1
done
[[ -s $dir/display ]] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(cat "$dir/display")
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

"$program" 2>"$dir/stderr" &
pid=$!
window=
for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name . 2>/dev/null | head -1)
    [[ -n $window ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
[[ -n $window ]] || { echo "no window came up"; cat "$dir/stderr"; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null
# From the focused "Beru na vědomí" to "Neberu na vědomí", and press it.
xdotool key --window "$window" Tab space

for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "termiva did not end"
    exit 1
fi
wait "$pid"
status=$?
pid=
if grep -q "Sanitizer" "$dir/stderr"; then
    cat "$dir/stderr"
    echo "the sanitizers reported at the end"
    exit 1
fi
[[ $status -eq 0 ]] || { cat "$dir/stderr"; echo "exit status $status"; exit 1; }
