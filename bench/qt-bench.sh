#!/usr/bin/env bash
# Runs the Qt-side benchmarks of a Release build made with -DKORVEX_BENCH=ON: the start-up
# comparison with a bare Qt window, the time until the window has painted the costliest actions
# and a bare Qt window's paints for a modal dialog beside the About window's, offscreen and, when
# Xvfb is installed, on a virtual X display, without and (when openbox is installed) with a
# window manager.
# Usage: bench/qt-bench.sh BUILD_DIR [STARTS]
set -euo pipefail
build=${1:?usage: qt-bench.sh BUILD_DIR [STARTS]}
starts=${2:-30}
runtime=$(mktemp -d)
xvfb=""
wm=""
trap 'rm -rf "$runtime"; for pid in $wm $xvfb; do kill "$pid" 2>/dev/null || true; done' EXIT
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$runtime}

run() {
  "$build/bin/korvex-start-bench" "$starts"
  "$build/bin/korvex-paint-bench" 2> >(grep -v propagateSizeHints >&2)
  "$build/bin/korvex-modal-bare" 2> >(grep -v propagateSizeHints >&2)
}

echo "== offscreen"
(export QT_QPA_PLATFORM=offscreen; run)

command -v Xvfb >/dev/null || exit 0
number=100
while [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do
  [ -S "/tmp/.X11-unix/X$number" ] && break
  sleep 0.1
done
kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb :$number did not start" >&2; exit 1; }
echo "== Xvfb :$number"
(export QT_QPA_PLATFORM=xcb DISPLAY=":$number"; run)

command -v openbox >/dev/null || exit 0
DISPLAY=":$number" openbox >/dev/null 2>&1 &
wm=$!
sleep 1
kill -0 "$wm" 2>/dev/null || { echo "openbox did not start" >&2; exit 1; }
echo "== Xvfb :$number with openbox"
(export QT_QPA_PLATFORM=xcb DISPLAY=":$number"; run)
