#!/usr/bin/env bash
# x_display.sh COMMAND...: runs the command on a fresh virtual X display (Xvfb, which picks a free
# display number) with twm, a small window manager, which minimising a window needs.
set -u
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
for _ in $(seq 200); do
  [[ -s "$dir/display" ]] && break
  sleep 0.05
done
if [[ ! -s "$dir/display" ]]; then
  echo "x_display: Xvfb did not start" >&2
  cat "$dir/xvfb.log" >&2
  kill "$xvfb" 2>/dev/null
  rm -rf "$dir"
  exit 1
fi
export DISPLAY=":$(head -n1 "$dir/display")"
LC_ALL=C twm -f "$here/twmrc" >/dev/null 2>&1 &
wm=$!
"$@"
rc=$?
kill "$wm" "$xvfb" 2>/dev/null
wait 2>/dev/null
rm -rf "$dir"
exit "$rc"
