#!/usr/bin/env bash
# Installs what Tessaly needs, builds it with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
# A CI machine starts empty and runs this once: a compiler cache would only be written, never
# read, and each build folder goes once its step is done so that the three never take disk at
# once. A developer's cache and build folders stay, for quick rebuilds.
ci=false
if [ "${CI:-}" = true ]; then
  ci=true
  export CCACHE_DISABLE=1
fi
bash scripts/install-deps.sh
bash scripts/build.sh
# A real spooler for the printing tests, where one can be started (as root). However the run ends,
# the spooler, its queue and its PDF folder go again and the default printer is put back.
if [ "$(id -u)" -eq 0 ]; then
  cups_state=$(mktemp)
  trap 'bash "$root/scripts/stop-cups.sh" "$cups_state"' EXIT
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
  bash scripts/start-cups.sh "$cups_state" || echo "no print spooler: the spooler test will be skipped"
fi
export QT_QPA_PLATFORM=offscreen
(cd build && ctest --output-on-failure --timeout 300)

# The Debian package, with its file list and dependencies checked.
bash scripts/package.sh
# What remains: the program folder build/bin/ and the package.
if $ci; then
  rm -rf build/tests build/benchmarks
  find build \( -name '*.o' -o -name '*.a' -o -name '*.gch' \) -delete
fi

# Everything again under AddressSanitizer and UndefinedBehaviorSanitizer.
bash scripts/sanitize.sh
if $ci; then rm -rf build-sanitize; fi

# Each reader's fuzzer, for about a minute.
bash scripts/fuzz.sh
