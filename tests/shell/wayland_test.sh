#!/usr/bin/env bash
# Starts the program under a Wayland shell, Debian's weston with its headless
# backend, until its first window has painted, and checks what the shell was
# told: the backdrop is maximized and the language window is transient for it,
# which the shell keeps above the backdrop whatever the learner clicks.
# Skipped (77) without weston or Qt's Wayland platform, which ./scripts/test installs.
# wayland_test.sh PROGRAM
set -euo pipefail
program=$1

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
if ! command -v weston >/dev/null || ! installed qt6-wayland; then
  echo "SKIP: weston or qt6-wayland is not installed"
  exit 77
fi

work=$(mktemp -d)
runtime=$work/runtime
mkdir -m 700 "$runtime"
weston_pid=
cleanup() {
  [[ -n $weston_pid ]] && kill "$weston_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=zv-test --idle-time=0 \
  >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [[ -S $runtime/zv-test ]] && break
  sleep 0.1
done
[[ -S $runtime/zv-test ]] || fail "weston did not start: $(cat "$work/weston.log")"

# The program ends by itself once its first window has painted (ZV_STARTUP_PROBE).
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=zv-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 ZV_STARTUP_PROBE=1 \
  timeout 60 "$program" >"$work/program.log" 2>&1 || fail "the program did not run: $(tail -5 "$work/program.log")"

# Each window is an xdg_toplevel: the backdrop by its caption, the language window by its own.
toplevel_titled() {
  grep -oE "xdg_toplevel@[0-9]+\.set_title\(\"$1\"\)" "$work/program.log" | head -1 | cut -d. -f1
}
backdrop=$(toplevel_titled "Z E L V A N O    H U N G A R I A N ")
language=$(toplevel_titled "Zelvano Hungarian")
[[ -n $backdrop && -n $language ]] || fail "the backdrop and the language window were not both shown"
grep -q -- "-> $backdrop\.set_maximized()" "$work/program.log" || fail "the backdrop is not maximized"
grep -q -- "-> $language\.set_parent($backdrop)" "$work/program.log" ||
  fail "the language window is not transient for the backdrop"
echo "The language window is transient for the maximized backdrop under weston"
