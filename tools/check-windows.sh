#!/usr/bin/env bash
# The Windows-only platform files must compile; they use no SDL, so a syntax check suffices.
set -eu
cd "$(dirname "$0")/.."
status=0
for f in $(find screen widgets app -name '*_win.cpp' 2>/dev/null); do
  echo "mingw syntax check: $f"
  x86_64-w64-mingw32-g++ -std=c++20 -Wall -Wextra -Werror -fsyntax-only -I. "$f" || status=1
done
exit $status
