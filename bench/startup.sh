#!/usr/bin/env bash
# Start-up times of the release build, each beside its floor, as the median of RUNS starts (10 by
# default) of whole processes, from launch to exit after the first frame:
#
#  * headless: harvest-legion --headless --frames 1 (content, services, the boot scene, a frame).
#    Goal: under 0.05 s.
#  * window: harvest-legion --scene 2 --frames 1, the first world opened straight, so that its first
#    frame shows the world, against a minimal SDL2 + OpenGL program that opens a window of the same
#    size, clears it and shows it once. Goal: within 2x. Beside it, the same program as the least a
#    lit world's first frame needs: the window the game asks for (multisampled) and one lit mesh.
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

# Median wall time of runs starts of a command, in seconds.
median() {
  local times=()
  for ((i = 0; i < runs; ++i)); do
    rm -rf "$save"/*
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($((end - start)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{t[NR] = $1} END {printf "%.4f", t[int((NR + 1) / 2)] / 1e9}'
}

headless=$(median "$game" --headless --frames 1 --save-dir "$save")
printf 'headless start to first frame   %s s   (goal: under 0.05 s)\n' "$headless"
if [[ -n "${DISPLAY:-}" ]]; then
  window=$(median "$game" --scene 2 --frames 1 --width 540 --height 960 --save-dir "$save")
  minimal=$(median "$floor" 540 960)
  lit=$(median "$floor" 540 960 lit)
  printf 'window start to first world frame   %s s\n' "$window"
  printf 'minimal SDL2 + OpenGL first frame   %s s\n' "$minimal"
  awk -v w="$window" -v m="$minimal" 'BEGIN {printf "ratio   %.2fx   (goal: within 2x)\n", w / m}'
  printf 'minimal first frame of a lit mesh in the game'"'"'s window   %s s\n' "$lit"
  awk -v w="$window" -v m="$lit" 'BEGIN {printf "ratio to it   %.2fx\n", w / m}'
else
  echo "no display and no xvfb-run: window start not measured"
fi
