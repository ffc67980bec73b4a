#!/usr/bin/env bash
# The dedicated room server: its usage, a port it cannot have, and a clean stop on SIGTERM. server_test.sh PROGRAM
set -uo pipefail
program=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0

fail() {
    echo "$1"
    status=1
}

output=$(timeout 10 "$program" --frobnicate 2>&1)
[ $? -eq 2 ] && [[ $output == *"--listen"* ]] || fail "A wrong option gave: $output"
output=$(timeout 10 "$program" --listen nowhere 2>&1)
[ $? -eq 1 ] && [[ $output == *"Cannot serve on nowhere"* ]] || fail "A bad address gave: $output"

timeout 30 "$program" --listen 127.0.0.1:0 >"$log" 2>&1 &
server=$!
for _ in $(seq 100); do grep -q "serving rooms on port" "$log" && break; sleep 0.1; done
port=$(sed -n 's/.*serving rooms on port \([0-9]*\).*/\1/p' "$log")
[ -n "$port" ] || fail "It never said where it serves: $(cat "$log")"

# The port is taken now.
output=$(timeout 10 "$program" --listen "127.0.0.1:$port" 2>&1)
[ $? -eq 1 ] && [[ $output == *"port is taken"* ]] || fail "A taken port gave: $output"

kill -TERM $server
wait $server
code=$?
[ $code -eq 0 ] || fail "SIGTERM ended it with $code"
grep -q "stopped" "$log" || fail "It did not say it stopped: $(cat "$log")"
exit $status
