#!/usr/bin/env bash
# Start-up times of the release build, each beside its floor, as the median of RUNS starts (10 by
# default) of whole processes, from launch to the first frame:
#
#  * headless: harvest-legion --headless --frames 1 (content, services, the boot scene, a frame).
#    Goal: under 0.05 s.
#  * window: harvest-legion --scene 2 --frames 1, the first world opened straight, so that its first
#    frame shows the world, against a minimal SDL2 + OpenGL program that opens a window of the same
#    size, clears it and shows it once. Goal: within 2x. Beside it, the same program as the least a
#    lit world's first frame needs: the window the game asks for and one lit mesh.
#
# The figures are given twice: to the first frame (from the time of the game's log line after its
# first frame; the floors print once theirs is shown), and to exit, which adds each program's own
# teardown.
#
# Without a display the window runs go through xvfb-run (Mesa's software OpenGL).
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z "${DISPLAY:-}" && -z "${HL_STARTUP_UNDER_XVFB:-}" ]] && command -v xvfb-run >/dev/null; then
  HL_STARTUP_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
cmake --preset release >/dev/null
cmake --build --preset release -j 6 --target harvest-legion minimal-first-frame >/dev/null
game=build/release/app/harvest-legion
floor=build/release/bench/minimal-first-frame
runs=${RUNS:-10}
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT

# Median times of runs starts of a command, in seconds, to the first frame shown and to exit, as
# "shown exit". The frame's mark is the wall time on the first output line that has pattern in it:
# a log line's own time stamp, or a count of nanoseconds after "at ".
median_shown_and_exit() {
  local pattern=$1
  shift
  local shown=() ends=() out
  out=$(mktemp)
  for ((i = 0; i < runs; ++i)); do
    rm -rf "$save"/*
    local start end mark line
    start=$(date +%s%N)
    "$@" >"$out" 2>/dev/null
    end=$(date +%s%N)
    line=$(grep -m1 -- "$pattern" "$out")
    if [[ $line =~ at\ ([0-9]+) ]]; then
      mark=${BASH_REMATCH[1]}
    else
      mark=$(date -d "$(sed -E 's/^\[([^]]+)\].*/\1/' <<<"$line")" +%s%N)
    fi
    shown+=($((mark - start)))
    ends+=($((end - start)))
  done
  rm -f "$out"
  local m1 m2
  m1=$(printf '%s\n' "${shown[@]}" | sort -n | awk '{t[NR] = $1} END {printf "%.4f", t[int((NR + 1) / 2)] / 1e9}')
  m2=$(printf '%s\n' "${ends[@]}" | sort -n | awk '{t[NR] = $1} END {printf "%.4f", t[int((NR + 1) / 2)] / 1e9}')
  echo "$m1 $m2"
}

read -r headless headlessExit < <(median_shown_and_exit "first frame done" "$game" --headless --frames 1 --save-dir "$save")
printf 'headless start to first frame   %s s   (goal: under 0.05 s); to exit %s s\n' "$headless" "$headlessExit"
if [[ -n "${DISPLAY:-}" ]]; then
  read -r window windowExit < <(median_shown_and_exit "first frame done" "$game" --scene 2 --frames 1 --width 540 \
    --height 960 --save-dir "$save")
  read -r minimal minimalExit < <(median_shown_and_exit "first frame shown" "$floor" 540 960)
  read -r lit litExit < <(median_shown_and_exit "first frame shown" "$floor" 540 960 lit)
  ratio() { awk -v w="$1" -v m="$2" 'BEGIN {printf "%.2fx", w / m}'; }
  printf '                                             first frame shown   exit\n'
  printf 'window start to first world frame            %s s            %s s\n' "$window" "$windowExit"
  printf 'minimal SDL2 + OpenGL first frame            %s s (%s)    %s s (%s)   (goal: within 2x)\n' \
    "$minimal" "$(ratio "$window" "$minimal")" "$minimalExit" "$(ratio "$windowExit" "$minimalExit")"
  printf 'the same: a lit mesh in the game'"'"'s window    %s s (%s)    %s s (%s)\n' \
    "$lit" "$(ratio "$window" "$lit")" "$litExit" "$(ratio "$windowExit" "$litExit")"
else
  echo "no display and no xvfb-run: window start not measured"
fi
