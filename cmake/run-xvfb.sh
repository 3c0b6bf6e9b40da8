#!/bin/sh
# run-xvfb.sh [-s WxHxD] cmd... : runs cmd under a private Xvfb on a free display.
# -noreset matters: without it the server resets when its last client leaves and drops connections
# that arrive during the reset, which made GL tests flaky.
screen=1920x1080x24
[ "$1" = "-s" ] && { screen=$2; shift 2; }
dir=$(mktemp -d) || exit 1
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "$screen" 3>"$dir/display" 2>"$dir/xvfb.log" &
pid=$!
while [ ! -s "$dir/display" ]; do
  kill -0 "$pid" 2>/dev/null || { cat "$dir/xvfb.log" >&2; rm -rf "$dir"; exit 1; }
  sleep 0.01
done
DISPLAY=:$(cat "$dir/display"); export DISPLAY; unset XAUTHORITY
"$@"; rc=$?
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$dir"; exit $rc
