#!/usr/bin/env bash
# What the real program says and returns when it cannot start: bad_start_test.sh PROGRAM
set -uo pipefail
program=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
status=0

# expect CODE TEXT [VARIABLE=VALUE...] -- OPTION...
expect() {
    local code=$1 text=$2 variables=() output
    shift 2
    while [ "$1" != -- ]; do variables+=("$1") && shift; done
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "${variables[@]}" \
        timeout 60 "$program" --data-dir "$folder" "${@:2}" 2>&1)
    if [ $? -ne "$code" ] || [[ $output != *"$text"* ]]; then
        echo "Expected exit $code and \"$text\" for ${*:2}, but it said: $output"
        status=1
    fi
}

expect 0 "Vexmoor " -- --version
expect 2 "Usage: ./play" -- --frobnicate
expect 2 "1280x720" -- --size huge
expect 1 "There is no display" --
expect 1 "There is no scene 99" SDL_VIDEODRIVER=offscreen -- --scene 99
expect 1 "OpenGL ES 3.0" SDL_VIDEODRIVER=dummy --

echo '<fontconfig/>' >"$folder/no-fonts.conf"
expect 1 "font" SDL_VIDEODRIVER=offscreen FONTCONFIG_FILE="$folder/no-fonts.conf" --

printf '{\n  "links": oops\n}' >"$folder/config.json"
expect 1 "config.json" SDL_VIDEODRIVER=offscreen --
exit $status
