#!/bin/bash
# Measures what a window left alone costs: the CPU time of the whole process, every thread, over ten seconds, under
# Xvfb with SDL's software renderer as tools/launch_time/run.sh starts the game. Another program may be measured the
# same way in the same run, so that the ratio of the two is read at once. Needs Xvfb, and xdotool for --click.
#   tools/idle_cpu/run.sh [--settle S] [--seconds S] [--rounds N] [--click X,Y[,S]]... [--hide] [--size WxH]
#                         [--profile DIR] [--program "PROGRAM ARGUMENTS"] [-- OTHER PROGRAM ARGUMENTS...]
# The game (default build/tormalune) is started on a copy of --profile, or on a fresh one; each --click is a left
# click at that pixel of its window, the first --settle seconds after the start and each followed by S seconds
# (--settle if not given), so that the screen to be measured is reached first. --hide then unmaps the game's window,
# as minimising it does (Xvfb has no window manager to minimise it), and measures it hidden. The other program is started as it
# is and measured after --settle seconds. Each round measures the game and then the other program, and prints cores
# used (CPU seconds a second) for each, and the X server's over the same ten seconds.
set -euo pipefail
cd "$(dirname "$0")/../.."

settle=4
seconds=10
rounds=1
size=1280x720
profile=""
game="build/tormalune"
clicks=()
hide=0
while (($# > 0)); do
  case $1 in
    --settle) settle=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --click) clicks+=("$2"); shift 2 ;;
    --hide) hide=1; shift ;;
    --size) size=$2; shift 2 ;;
    --profile) profile=$2; shift 2 ;;
    --program) game=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
other=("$@")

work=$(mktemp -d)
server=""
running=""
cleanup() {
  [[ -n $running ]] && kill "$running" 2>/dev/null || true
  [[ -n $server ]] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 2400x1200x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
server=$!
until [[ -s $work/display ]]; do sleep 0.1; done
sleep 0.5
export DISPLAY=:$(cat "$work/display") SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0

ticks=$(getconf CLK_TCK)
# User and system time of every thread of a process, in clock ticks.
cpu_of() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Starts a program, waits for its window, clicks, settles, and prints the cores used over the measured seconds.
measure() {
  "$@" >/dev/null 2>&1 &
  running=$!
  local window=""
  for ((i = 0; i < 100; ++i)); do
    sleep 0.1
    window=$(xdotool search --onlyvisible --pid "$running" 2>/dev/null | head -n 1 || true)
    [[ -z $window ]] || break
  done
  sleep "$settle"
  if [[ -n $window ]]; then
    local x y pause
    for click in ${clicks_now[@]+"${clicks_now[@]}"}; do
      IFS=, read -r x y pause <<<"$click"
      xdotool mousemove --window "$window" "$x" "$y" click 1
      sleep "${pause:-$settle}"
    done
    if ((hide_now)); then
      xdotool windowunmap --sync "$window"
      sleep 2
    fi
  fi
  # The pointer left where it clicked would count as moving on a screen that follows it.
  local before server_before after server_after
  before=$(cpu_of "$running")
  server_before=$(cpu_of "$server")
  sleep "$seconds"
  after=$(cpu_of "$running")
  server_after=$(cpu_of "$server")
  kill "$running"
  wait "$running" 2>/dev/null || true
  running=""
  awk -v a="$before" -v b="$after" -v sa="$server_before" -v sb="$server_after" -v t="$ticks" -v s="$seconds" \
    'BEGIN {printf "%.3f %.3f\n", (b - a) / t / s, (sb - sa) / t / s}'
}

for ((round = 1; round <= rounds; ++round)); do
  folder="$work/profile$round"
  if [[ -n $profile ]]; then cp -r "$profile" "$folder"; else mkdir "$folder"; fi
  clicks_now=(${clicks[@]+"${clicks[@]}"})
  hide_now=$hide
  read -r game_cores game_server < <(measure $game --profile "$folder" --size "$size")
  line="round $round: game $game_cores cores (X server $game_server)"
  if ((${#other[@]} > 0)); then
    clicks_now=()
    hide_now=0
    read -r other_cores other_server < <(measure "${other[@]}")
    ratio=$(awk -v g="$game_cores" -v o="$other_cores" 'BEGIN {print (o > 0 ? sprintf("%.2f", g / o) : "inf")}')
    line+=", other $other_cores cores (X server $other_server), game / other $ratio"
  fi
  echo "$line"
done
