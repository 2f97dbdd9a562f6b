#!/usr/bin/env bash
# The result window's speed, in one run:
#   (a) loading the result window for the largest design and drawing it
#       (bench/result_window_bench.cpp, Google Benchmark); goal: 20 ms;
#   (b) termiva-calc --chart out.png as a whole process against a bare
#       program that only starts and ends a Qt GUI application
#       (termiva_bare_gui_app), both on the offscreen platform; goal: at
#       most 1.5 times the bare program's time;
#   (c) termiva-calc --report report.pdf against termiva-calc --chart
#       chart.pdf for the same design, timed in the same rounds; goal: at
#       most 1.5 times the PDF picture's time.
#
# Usage:
#   bench/chart/run.sh [builddir]
#
#   builddir  a release build with cli/termiva-calc, cli/termiva-chart.so,
#             cli/termiva-report.so,
#             bench/termiva_result_window_bench and bench/termiva_bare_gui_app
#             (default: build/release at the top of the work tree). This
#             script builds nothing:
#               cmake --preset release && cmake --build --preset release -j2
#
# Settings, from the environment:
#   RUNS=30         measured runs of each process
#   ROUNDS=10       hyperfine rounds the runs are spread over
#   CPU=            a processor number: both programs run pinned to it
#                   (taskset). On a shared virtual machine whose processors
#                   change speed from moment to moment, the ratio is steadier.
#   WARMUP=3        unmeasured runs of each process first
#   REPETITIONS=10  repetitions of the window benchmark (median reported)
#   HYPERFINE=auto  auto|no: time the processes with hyperfine when it is
#                   installed (apt-get install hyperfine), otherwise with
#                   bash's EPOCHREALTIME around each run, alternating
#
# It reports and exits 0 whatever the numbers; non-zero only when it cannot
# run (missing build or tools).

set -uo pipefail

die() {
    echo "run.sh: $*" >&2
    exit 2
}

script_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$script_dir/../.." && pwd)
build=${1:-$top/build/release}
[[ -d $build ]] || die "no build directory $build (cmake --preset release && cmake --build --preset release -j2)"
build=$(cd "$build" && pwd)
calc=$build/cli/termiva-calc
bare=$build/bench/termiva_bare_gui_app
window_bench=$build/bench/termiva_result_window_bench
for f in "$calc" "$build/cli/termiva-chart.so" "$build/cli/termiva-report.so" "$bare" "$window_bench"; do
    [[ -e $f ]] || die "$f is missing; build it first (cmake --build --preset release -j2)"
done

export LC_ALL=C
export QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY
runs=${RUNS:-30}
warmup=${WARMUP:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/xdg"
export XDG_RUNTIME_DIR=$work/xdg

echo "Result window: load and draw, and termiva-calc --chart as a process"
echo "build: $build"
uname -srm | sed 's/^/machine: /'
echo "cpus: $(nproc); load average at start: $(cut -d' ' -f1-3 /proc/loadavg) (other work on the machine makes every figure noisier)"

# --- (a) the window ---------------------------------------------------------
echo
echo "== (a) result window, largest design (19 rows): built, loaded and drawn (goal: 20 ms)"
"$window_bench" --benchmark_repetitions="${REPETITIONS:-10}" --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null >"$work/window.csv" || die "the window benchmark failed"
awk -F, '$1 ~ /_median"?$/ || $1 ~ /_mean"?$/ {
        name = $1; gsub(/"/, "", name)
        printf "  %-28s real %8.2f ms   cpu %8.2f ms\n", name, $3, $4
    }' "$work/window.csv"
load_ms=$(awk -F, '$1 ~ /BM_LoadAndDraw_median/ { print $3 }' "$work/window.csv")
awk -v t="$load_ms" 'BEGIN { printf "  load and draw, median: %.2f ms (goal: at most 20 ms: %s)\n", t, t <= 20 ? "met" : "NOT met" }'

# --- (b) the processes ------------------------------------------------------
echo
echo "== (b) termiva-calc --chart out.png against a bare Qt GUI application (offscreen), $runs runs each"
cd "$work" || die "no scratch directory"
"$calc" --chart out.png >/dev/null || die "termiva-calc --chart failed"

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

pin=()
if [[ -n ${CPU:-} ]]; then
    pin=(taskset -c "$CPU")
    echo "  both programs pinned to processor $CPU"
fi
bare_cmd="${pin[*]} $bare"
chart_cmd="${pin[*]} $calc --chart out.png"
text_cmd="${pin[*]} $calc"
pdf_cmd="${pin[*]} $calc --chart chart.pdf"
report_cmd="${pin[*]} $calc --report report.pdf"
"$calc" --report report.pdf >/dev/null || die "termiva-calc --report failed"

if [[ ${HYPERFINE:-auto} != no ]] && command -v hyperfine >/dev/null; then
    # In rounds, the order alternating, so that a change in the machine's
    # load while the script runs falls on both programs alike.
    rounds=${ROUNDS:-10}
    per_round=$(((runs + rounds - 1) / rounds))
    ((per_round >= 2)) || per_round=2
    for ((r = 0; r < rounds; r++)); do
        if ((r % 2 == 0)); then
            order=(-n bare "$bare_cmd" -n chart "$chart_cmd" -n text "$text_cmd" -n pdf "$pdf_cmd" -n report "$report_cmd")
        else
            order=(-n chart "$chart_cmd" -n bare "$bare_cmd" -n text "$text_cmd" -n report "$report_cmd" -n pdf "$pdf_cmd")
        fi
        w=$((r == 0 ? warmup : 1))
        hyperfine -N --style none --warmup "$w" --runs "$per_round" --export-json "$work/round$r.json" \
            "${order[@]}" >"$work/hyperfine.txt" 2>&1 ||
            die "hyperfine failed: $(cat "$work/hyperfine.txt")"
    done
    # Medians in ms over every round's run times.
    read -r bare_ms chart_ms text_ms bare_min chart_min pdf_ms report_ms pdf_min report_min < <(python3 -c '
import json, statistics, sys
times = {}
for name in sys.argv[1:]:
    for b in json.load(open(name))["results"]:
        times.setdefault(b["command"], []).extend(b["times"])
for command in ("bare", "chart", "text", "pdf", "report"):
    t = sorted(times[command])
    print("  %-6s %3d runs  median %6.1f ms  min %6.1f ms  max %6.1f ms" % (command, len(t), statistics.median(t) * 1000, t[0] * 1000, t[-1] * 1000), file=sys.stderr)
print(*(statistics.median(times[c]) * 1000 for c in ("bare", "chart", "text")), min(times["bare"]) * 1000, min(times["chart"]) * 1000,
      *(statistics.median(times[c]) * 1000 for c in ("pdf", "report")), min(times["pdf"]) * 1000, min(times["report"]) * 1000)' "$work"/round*.json)
    echo "  (timed by hyperfine, $rounds rounds of $per_round runs each, the order alternating)"
else
    : >"$work/bare" ; : >"$work/chart" ; : >"$work/text" ; : >"$work/pdf" ; : >"$work/report"
    once() {
        local t0=$EPOCHREALTIME
        "$@" >/dev/null 2>&1
        local t1=$EPOCHREALTIME
        local us=$((10#${t1//[.,]/} - 10#${t0//[.,]/}))
        printf '%d.%03d\n' $((us / 1000)) $((us % 1000))
    }
    for ((i = 0; i < warmup; i++)); do once "${pin[@]}" "$bare" >/dev/null; once "${pin[@]}" "$calc" --chart out.png >/dev/null; done
    for ((i = 0; i < runs; i++)); do
        if ((i % 2 == 0)); then
            once "${pin[@]}" "$bare" >>"$work/bare"; once "${pin[@]}" "$calc" --chart out.png >>"$work/chart"
        else
            once "${pin[@]}" "$calc" --chart out.png >>"$work/chart"; once "${pin[@]}" "$bare" >>"$work/bare"
        fi
        once "${pin[@]}" "$calc" >>"$work/text"
        if ((i % 2 == 0)); then
            once "${pin[@]}" "$calc" --chart chart.pdf >>"$work/pdf"; once "${pin[@]}" "$calc" --report report.pdf >>"$work/report"
        else
            once "${pin[@]}" "$calc" --report report.pdf >>"$work/report"; once "${pin[@]}" "$calc" --chart chart.pdf >>"$work/pdf"
        fi
    done
    bare_ms=$(median <"$work/bare"); chart_ms=$(median <"$work/chart"); text_ms=$(median <"$work/text")
    bare_min=$(sort -n "$work/bare" | head -1); chart_min=$(sort -n "$work/chart" | head -1)
    pdf_ms=$(median <"$work/pdf"); report_ms=$(median <"$work/report")
    pdf_min=$(sort -n "$work/pdf" | head -1); report_min=$(sort -n "$work/report" | head -1)
    echo "  (timed with EPOCHREALTIME, alternating)"
fi
printf '  median ms:  bare Qt GUI application %.1f   termiva-calc --chart out.png %.1f   termiva-calc (text only) %.1f\n' \
    "$bare_ms" "$chart_ms" "$text_ms"
awk -v b="$bare_ms" -v c="$chart_ms" -v bm="$bare_min" -v cm="$chart_min" 'BEGIN {
    r = c / b
    printf "  ratio --chart / bare: %.2f (goal: at most 1.5: %s); of the fastest runs: %.2f\n", r, r <= 1.5 ? "met" : "NOT met", cm / bm
}'
echo
echo "== (c) termiva-calc --report report.pdf against termiva-calc --chart chart.pdf, same design, same rounds"
printf '  median ms:  --chart chart.pdf %.1f   --report report.pdf %.1f\n' "$pdf_ms" "$report_ms"
awk -v p="$pdf_ms" -v r="$report_ms" -v pm="$pdf_min" -v rm="$report_min" 'BEGIN {
    q = r / p
    printf "  ratio --report / --chart pdf: %.2f (goal: at most 1.5: %s); of the fastest runs: %.2f\n", q, q <= 1.5 ? "met" : "NOT met", rm / pm
}'
echo
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
exit 0
