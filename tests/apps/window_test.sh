#!/usr/bin/env bash
# Runs the real program in a real window, on a display of its own: window_test.sh PROGRAM
set -euo pipefail
if [ -z "${WINDOW_TEST_HAS_DISPLAY:-}" ]; then
    WINDOW_TEST_HAS_DISPLAY=1 exec env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER xvfb-run -a -s '-screen 0 800x600x24' "$0" "$@"
fi

folder=$(mktemp -d)
"$1" --size 640x360 --scene 3 --seed 1 --data-dir "$folder/data" 2>"$folder/log" &
game=$!
trap 'kill -KILL $game 2>/dev/null || true; cat "$folder/log"; rm -rf "$folder"' EXIT

# wait_for WHAT COMMAND...: the machine may be busy, so every step is given a minute.
wait_for() {
    local deadline=$((SECONDS + 60))
    until "${@:2}"; do
        [ $SECONDS -lt $deadline ] && kill -0 $game || { echo "Never saw $1." && exit 1; }
        sleep 0.2
    done
}

find_window() { window=$(xdotool search --onlyvisible --name '^Vexmoor$'); }

# The bottom rows show only the paving at the walker's feet, which changes when the walker moves and not otherwise.
ground() { xwd -silent -id "$window" | tail -c $((640 * 4 * 8)) | cksum; }
is_still() { before=$(ground) && sleep 1 && [ "$(ground)" = "$before" ]; }
has_changed() { [ "$(ground)" != "$before" ]; }

wait_for "the window" find_window
xdotool windowfocus --sync "$window"
wait_for "the yard" grep -q "The yard is open" "$folder/data/vexmoor.log"
wait_for "the picture come to rest" is_still
xdotool keydown w
wait_for "the picture change while W was held" has_changed
xdotool keyup w

kill -TERM $game
wait $game
if grep -q '^error: ' "$folder/log"; then echo "The game logged an error." && exit 1; fi
# The terminal is kept for what went wrong: the running commentary stays in the log file.
if grep -q "The yard is open" "$folder/log"; then echo "The game's commentary went to the terminal." && exit 1; fi
