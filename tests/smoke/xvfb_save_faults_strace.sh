#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# The real binary saving while strace fails one of its system calls: a call cut short by a
# signal, a file system without modes or locks and a rename refused by a mount give the new
# file; a failed write or sync in place leaves the old file and keeps the error box open; a lock
# that another save keeps does the same after the wait.
set -u
binary=$1
command -v strace >/dev/null || { echo "missing strace"; exit 77; }
strace -o /dev/null true 2>/dev/null || { echo "strace may not trace here"; exit 77; }
# The sanitizer's runtime makes write calls of its own at start, which the counts would hit.
if ldd "$binary" 2>/dev/null | grep -q 'libasan'; then
  echo "the call counts are the sanitizer's too"; exit 77
fi
. "$(dirname "$0")/x_session.inc"

old='\r\n[Setup]\r\nDetail=1\r\nControl=0\r\nHaptic=1\r\n\r\n[Other]\r\nkept=yes\r\n'
settings="$data/Kyvane/SETUP.INI"
failures=0

# save MODE STRACE_ARGS...: a save from the main menu with the settings file as MODE leaves it
# (copy: one name; link: a second hard link, so that the save writes in place). Sets $outcome to
# "new" or "old" after the end, or to "box" when the program still shows its error box.
save() {
  local mode=$1
  shift
  rm -rf "$data/Kyvane" "$data/second-name"
  mkdir -p "$data/Kyvane"
  printf "$old" >"$settings"
  [ "$mode" = link ] && ln "$settings" "$data/second-name"
  start_app strace -f -o "$data/trace" "$@" "$binary"
  xdotool key --delay 150 Down Down Down Down Down Return
  outcome=""
  for _ in $(seq 30); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app" 2>/dev/null; then
    outcome="box "
    kill "$(pgrep -P "$app")" 2>/dev/null
    wait "$app" 2>/dev/null
  else
    wait "$app" || outcome="status $? "
  fi
  app=""
  if cmp -s <(printf "$old") "$settings"; then outcome+="old"; else outcome+="new"; fi
  if ls -a "$data/Kyvane" | grep -q 'kyvane$'; then outcome+=" and a copy"; fi
}

# expect OUTCOME MODE STRACE_ARGS...
expect() {
  local wanted=$1
  shift
  save "$@"
  # A fault that never fired would pass for a retried one.
  if ! grep -q 'INJECTED' "$data/trace"; then
    echo "$* injected nothing"
    failures=$((failures + 1))
  fi
  if [ "$outcome" != "$wanted" ]; then
    echo "$* gave '$outcome', not '$wanted'"
    failures=$((failures + 1))
  fi
}

# The settings file's second read by the save: its first read in place gets the whole file.
save link -e trace=openat,read,flock
save_read=$(awk '/^[0-9]+ +read\(/ { n++ } /flock\(/ { locked = 1 } \
  locked && /^[0-9]+ +read\(/ { print n + 1; exit }' "$data/trace")
[ -n "$save_read" ] || { echo "the save's read was not found"; exit 1; }

expect new link -e inject=read:error=EINTR:when="$save_read"
expect new link -e inject=write:error=EINTR:when=1
expect new link -e inject=flock:error=ENOLCK:when=1+
expect "box old" link -e inject=write:error=EIO:when=1
expect "box old" link -e inject=write:error=ENOSPC:when=1+
expect "box old" link -e inject=fsync:error=EIO:when=1
expect "box old" link -e inject=flock:error=EAGAIN:when=1+
expect new copy -e inject=fchmod:error=ENOSYS:when=1+
expect new copy -e inject=fchmod:error=EPERM:when=1+
expect new copy -e inject=flistxattr:error=EOPNOTSUPP:when=1+
expect new copy -e inject=rename:error=EBUSY:when=1+
expect new copy -e inject=rename:error=EXDEV:when=1+
expect "box old" copy -e inject=fchmod:error=EIO:when=1+

[ "$failures" -eq 0 ] || exit 1
echo "every injected fault gave the new file or the old one with the box"
