#!/usr/bin/env bash
# Whole-process start-up of termiva against a bare Qt Widgets program.
#
# Usage:
#   bench/startup/run.sh [builddir]
#
#   builddir  a release build that already holds ui/termiva,
#             bench/termiva_bare_window and bench/libtermiva_idle_exit.so
#             (default: build/release at the top of the work tree). This
#             script builds nothing:
#               cmake --preset release && cmake --build --preset release -j2
#
# Settings, from the environment:
#   RUNS=20                 measured runs of each program
#   WARMUP=3                unmeasured runs of each program first
#   PLATFORMS="xcb offscreen"
#                           xcb: the real X11 platform plugin under one Xvfb
#                           server (xvfb-run -a) for all runs; offscreen: Qt's
#                           offscreen plugin, no display server
#   HYPERFINE=auto          auto|yes|no: also time both with hyperfine (wall
#                           time only) as a cross-check, when it is installed
#
# What is measured, for each program and platform: from the moment the
# process is started to the moment its first window is shown and the event
# loop is idle, and the peak resident memory of the process up to then.
#
# Both programs stop at that point by themselves: with TERMIVA_EXIT_WHEN_IDLE=1
# the module libtermiva_idle_exit.so, preloaded into both alike, ends the
# process once its first top-level window has been exposed (and so painted)
# and a pass of the event loop finds nothing left to do. termiva itself is
# unchanged; the bare window also links the same code, and only one copy acts.
#
# Wall time: bash's EPOCHREALTIME (microseconds, no extra process) taken just
# before and after each run. Peak memory: GNU time's %M (maximum resident set
# size, KiB); also the CPU time (user + system, 10 ms steps, so its mean is
# shown), which other work on the machine disturbs less than the wall time.
# The runs alternate between the two programs, the order flipping
# every round. Printed: medians for both and the ratios termiva / bare. The
# script reports; it exits 0 whatever the ratios are (non-zero only when it
# cannot run: missing build or tools).
#
# Tools: time (GNU time), xvfb (xvfb-run) for the xcb platform, optionally
# hyperfine; all Debian packages.

set -uo pipefail

die() {
    echo "run.sh: $*" >&2
    exit 2
}

# The report's own numbers use the C locale; the programs get the caller's.
if [[ -z ${TERMIVA_BENCH_LC_ALL:-} ]]; then
    if [[ -n ${LC_ALL+x} ]]; then
        export TERMIVA_BENCH_LC_ALL="set:$LC_ALL"
    else
        export TERMIVA_BENCH_LC_ALL=unset
    fi
fi
export LC_ALL=C
program_env=(env -u TERMIVA_BENCH_LC_ALL)
if [[ $TERMIVA_BENCH_LC_ALL == set:* ]]; then
    program_env+=("LC_ALL=${TERMIVA_BENCH_LC_ALL#set:}")
else
    program_env+=(-u LC_ALL)
fi

script_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$script_dir/../.." && pwd)

# --- one platform, called inside the display it needs ---------------------
# run.sh --measure PLATFORM BUILDDIR OUTFILE
measure() {
    local platform=$1 build=$2 out=$3
    local termiva=$build/ui/termiva
    local bare=$build/bench/termiva_bare_window
    local probe=$build/bench/libtermiva_idle_exit.so
    local runs=${RUNS:-20} warmup=${WARMUP:-3}

    local work
    work=$(mktemp -d)
    # shellcheck disable=SC2064
    trap "rm -rf '$work'" EXIT
    mkdir -m 700 "$work/xdg"

    export TERMIVA_EXIT_WHEN_IDLE=1
    export TERMIVA_IDLE_REPORT=$work/idle
    export XDG_RUNTIME_DIR=$work/xdg
    if [[ $platform == offscreen ]]; then
        export QT_QPA_PLATFORM=offscreen
    else
        export QT_QPA_PLATFORM=xcb
    fi

    # One run: prints "<ms> <KiB> <report>" or "FAIL <why>".
    run_once() {
        local program=$1
        rm -f "$work/idle" "$work/rss"
        local t0=$EPOCHREALTIME
        timeout -k 5 60 /usr/bin/time -f '%M %U %S' -o "$work/rss" \
            "${program_env[@]}" LD_PRELOAD="$probe" "$program" >/dev/null 2>>"$work/stderr"
        local rc=$? t1=$EPOCHREALTIME
        if [[ $rc -ne 0 ]]; then
            echo "FAIL exit-status-$rc"
            return
        fi
        if [[ ! -s $work/idle ]]; then
            echo "FAIL no-idle-report"
            return
        fi
        local us=$((10#${t1//[.,]/} - 10#${t0//[.,]/}))
        local kib user sys
        read -r kib user sys < <(tail -n 1 "$work/rss")
        printf '%d.%03d %s %s %s\n' $((us / 1000)) $((us % 1000)) "$kib" "$(tr ' \t' '_|' <"$work/idle")" \
            "$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.0f", (u + s) * 1000 }')"
    }

    # The harness alone (timeout, time, env) around a program that does nothing.
    overhead_once() {
        local t0=$EPOCHREALTIME
        timeout -k 5 60 /usr/bin/time -f %M -o "$work/rss" "${program_env[@]}" LD_PRELOAD= /bin/true
        local t1=$EPOCHREALTIME
        local us=$((10#${t1//[.,]/} - 10#${t0//[.,]/}))
        printf '%d.%03d\n' $((us / 1000)) $((us % 1000))
    }

    local i
    for ((i = 0; i < warmup; i++)); do
        run_once "$bare" >/dev/null
        run_once "$termiva" >/dev/null
        overhead_once >/dev/null
    done
    : >"$work/bare" ; : >"$work/termiva" ; : >"$work/overhead"
    for ((i = 0; i < runs; i++)); do
        if ((i % 2 == 0)); then
            run_once "$bare" >>"$work/bare"
            run_once "$termiva" >>"$work/termiva"
        else
            run_once "$termiva" >>"$work/termiva"
            run_once "$bare" >>"$work/bare"
        fi
        overhead_once >>"$work/overhead"
    done

    {
        echo "platform $platform"
        sed 's/^/bare /' "$work/bare"
        sed 's/^/termiva /' "$work/termiva"
        sed 's/^/overhead /' "$work/overhead"
        if [[ -s $work/stderr ]]; then
            sort "$work/stderr" | uniq -c | sort -rn | head -n 5 | sed 's/^/stderr /'
        fi
    } >"$out"

    local want=${HYPERFINE:-auto}
    if [[ $want != no ]] && command -v hyperfine >/dev/null; then
        {
            echo "  hyperfine cross-check (wall time only, not alternating):"
            hyperfine -N --style basic --warmup "$warmup" --runs "$runs" \
                -n bare "${program_env[*]} LD_PRELOAD=$probe $bare" \
                -n termiva "${program_env[*]} LD_PRELOAD=$probe $termiva" 2>&1 | sed 's/^/    /'
        } >"$out.hyperfine"
    elif [[ $want == yes ]]; then
        echo "run.sh: HYPERFINE=yes but hyperfine is not installed (apt-get install hyperfine)" >&2
    fi
}

if [[ ${1:-} == --measure ]]; then
    measure "$2" "$3" "$4"
    exit 0
fi

# --- the report -------------------------------------------------------------

build=${1:-$top/build/release}
[[ -d $build ]] || die "no build directory $build (cmake --preset release && cmake --build --preset release -j2)"
build=$(cd "$build" && pwd)
for f in ui/termiva bench/termiva_bare_window bench/libtermiva_idle_exit.so; do
    [[ -e $build/$f ]] || die "$build/$f is missing; build it first (cmake --build --preset release -j2)"
done
[[ -x /usr/bin/time ]] || die "GNU time is missing (apt-get install time)"
command -v timeout >/dev/null || die "timeout is missing (coreutils)"

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
minimum() { sort -n | head -n 1; }
maximum() { sort -n | tail -n 1; }

raw=$(mktemp)
trap 'rm -f "$raw" "$raw.hyperfine"' EXIT

echo "Termiva start-up: process start -> first window shown and event loop idle"
echo "build: $build"
echo "runs: ${RUNS:-20} of each program after ${WARMUP:-3} warm-up runs, alternating"
uname -srm | sed 's/^/machine: /'
echo "cpus: $(nproc); load average at start: $(cut -d' ' -f1-3 /proc/loadavg) (other work on the machine makes every figure noisier)"

for platform in ${PLATFORMS:-xcb offscreen}; do
    echo
    case $platform in
    xcb)
        command -v xvfb-run >/dev/null || { echo "platform xcb: skipped, xvfb-run is missing (apt-get install xvfb)"; continue; }
        echo "== platform xcb: X11 plugin, one Xvfb server for all runs (xvfb-run -a, 1280x1024x24)"
        xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" \
            bash "$script_dir/run.sh" --measure xcb "$build" "$raw"
        ;;
    offscreen)
        echo "== platform offscreen: QT_QPA_PLATFORM=offscreen, no display server"
        env -u DISPLAY -u WAYLAND_DISPLAY bash "$script_dir/run.sh" --measure offscreen "$build" "$raw"
        ;;
    *)
        echo "platform $platform: unknown (xcb or offscreen)"
        continue
        ;;
    esac

    for program in bare termiva; do
        fails=$(awk -v p=$program '$1 == p && $2 == "FAIL"' "$raw" | wc -l)
        if ((fails > 0)); then
            echo "  $program: $fails failed runs:"
            awk -v p=$program '$1 == p && $2 == "FAIL" { print "    " $3 }' "$raw" | sort | uniq -c
        fi
    done
    grep '^stderr ' "$raw" | sed 's/^stderr /  stderr of the programs: /'

    ok() { awk -v p="$1" '$1 == p && $2 != "FAIL"' "$raw"; }
    bare_ms=$(ok bare | awk '{ print $2 }' | median)
    term_ms=$(ok termiva | awk '{ print $2 }' | median)
    bare_kib=$(ok bare | awk '{ print $3 }' | median)
    term_kib=$(ok termiva | awk '{ print $3 }' | median)
    over_ms=$(awk '$1 == "overhead" { print $2 }' "$raw" | median)
    bare_cpu=$(ok bare | awk '{ s += $5 } END { print NR ? s / NR : 0 }')
    term_cpu=$(ok termiva | awk '{ s += $5 } END { print NR ? s / NR : 0 }')

    printf '  %-34s %9s %9s %9s %14s %8s %6s\n' "" "median ms" "min ms" "max ms" "peak RSS KiB" "CPU ms" "runs"
    for program in bare termiva; do
        label=$([[ $program == bare ]] && echo "bare window (termiva_bare_window)" || echo "termiva")
        printf '  %-34s %9.1f %9.1f %9.1f %14.0f %8.1f %6d\n' "$label" \
            "$(ok $program | awk '{ print $2 }' | median)" \
            "$(ok $program | awk '{ print $2 }' | minimum)" \
            "$(ok $program | awk '{ print $2 }' | maximum)" \
            "$(ok $program | awk '{ print $3 }' | median)" \
            "$(ok $program | awk '{ s += $5 } END { print NR ? s / NR : 0 }')" \
            "$(ok $program | wc -l)"
    done
    echo "  first window seen (object|title|size|event passes before idle):"
    for program in bare termiva; do
        ok $program | awk '{ print $4 }' | sed 's/|[0-9]*$//' | sort | uniq -c | sed "s/^/    $program: /"
    done
    awk -v bm="$bare_ms" -v tm="$term_ms" -v bk="$bare_kib" -v tk="$term_kib" -v o="$over_ms" -v bc="$bare_cpu" -v tc="$term_cpu" 'BEGIN {
        if (bm > 0 && bk > 0) {
            printf "  ratio termiva / bare:  time %.3f   peak memory %.3f   (goal: each at most 1.25)\n", tm / bm, tk / bk
            if (bc > 0)
                printf "  CPU time ratio (means): %.3f\n", tc / bc
            if (bm > o)
                printf "  harness (timeout, time, env around /bin/true): median %.1f ms; time ratio without it %.3f\n", o, (tm - o) / (bm - o)
        } else {
            print "  ratio termiva / bare: no successful runs to compare"
        }
    }'
    if [[ -s $raw.hyperfine ]]; then
        cat "$raw.hyperfine"
        rm -f "$raw.hyperfine"
    fi
done
echo
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
exit 0
