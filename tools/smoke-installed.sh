#!/usr/bin/env bash
# smoke-installed.sh PACKAGE.deb: installs the package with apt, starts the
# installed program from its desktop entry's Exec line as a new user would
# (a fresh HOME) and checks that it makes the per-user folder, writes the
# sample league there and opens it; starts it again and checks that it opens
# the league named in the pointer file, by its window title, without writing
# the sample again; then removes the package. The package is installed without
# its recommends, and the second start is on X11 (Xvfb): what the package
# depends on must be enough to start.
set -euo pipefail
deb=$(realpath "$1")
app_id=io.github.rinkdesk.RinkDesk
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

bash "$(dirname "$0")/install-deps.sh" xvfb xauth xdotool
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get install -y -q --no-install-recommends "$deb" >/dev/null

home=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$home"
  $sudo apt-get remove -y -q rinkdesk >/dev/null
  if [ -e /usr/bin/rinkdesk ]; then echo "FAIL: removing the package left /usr/bin/rinkdesk"; exit 1; fi
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Waits up to 30 s, in tenths of a second, for the condition; fails when the program ends.
wait_for() {
  for _ in $(seq 300); do
    eval "$1" && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended before: $1"
    sleep 0.1
  done
  fail "timed out waiting for: $1"
}

entry=/usr/share/applications/$app_id.desktop
[ -f "$entry" ] || fail "no desktop entry at $entry"
exec_line=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ %[a-zA-Z]//g')
folder=$home/.local/share/rinkdesk
start() { env -u XDG_DATA_HOME HOME="$home" "$@" $exec_line & pid=$!; }

# First start, on Qt's offscreen platform.
start QT_QPA_PLATFORM=offscreen
wait_for '[ -f "$folder/swp.t" ] && [ -f "$folder/swp.r" ]'
[ -f "$folder/Sample.lge" ] || fail "no sample league in $folder"
pointer=$(head -n 1 "$folder/orb.def" | tr -d '\r')
[ "$pointer" = "$folder/Sample" ] || fail "the pointer file names '$pointer'"
# The working copies are the sample league's: it was loaded.
cmp -s "$folder/swp.t" "$folder/Sample.tms" || fail "the teams' working copy is not the sample's"
if flock -n "$folder/rinkdesk.lock" true; then fail "the program holds no lock in $folder"; fi
for f in orb.def rinkdesk.lock swp.t Sample.lge; do
  if [ -e "/usr/bin/$f" ]; then fail "the program wrote /usr/bin/$f"; fi
done
kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""
echo "first start: made $folder, wrote the sample league and opened it"

# The GM renames the league; the next start opens it and leaves the sample unwritten.
for f in "$folder"/Sample.*; do mv "$f" "$folder/Mine.${f##*.}"; done
printf '%s\r\n' "$folder/Mine" >"$folder/orb.def"
export home exec_line folder
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  env -u XDG_DATA_HOME HOME="$home" $exec_line & pid=$!
  found=$(timeout 30 xdotool search --sync --name "^$folder/Mine\$" | head -n 1)
  kill $pid; wait $pid 2>/dev/null
  [ -n "$found" ]' || fail "no window titled $folder/Mine"
if ls "$folder"/Sample.* >/dev/null 2>&1; then fail "the sample league was written again"; fi
echo "second start: opened $folder/Mine (window title) and wrote no sample league"
echo "smoke test passed"
