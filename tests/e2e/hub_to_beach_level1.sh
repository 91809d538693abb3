#!/usr/bin/env bash
# Plays the hub path to BeachLevel1 with car 5, lets the autopilot finish it, and checks what was
# stored. Usage: hub_to_beach_level1.sh HILLHOP_EXECUTABLE
set -euo pipefail
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$(dirname "$0")/hub_to_beach_level1.txt" "$work/script.txt"

report=$("$game" --headless --autopilot --script "$work/script.txt" --seconds 73 --data-dir "$work/data" 2>/dev/null)
echo "$report"
grep -q "autopilot: BeachLevel1 finished" <<<"$report"
test -s "$work/data/UserData.dat"
test -s "$work/level_select_after.png"
# The progress file names the theme; the settings hold the choices.
grep -q "Beach" "$work/data/UserData.dat"
echo "hub path to BeachLevel1: ok"
