#!/usr/bin/env bash
# Installs what Tessaly needs, builds it with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure --timeout 300

# The reader's fuzzer, for about a minute.
cd ..
bash scripts/fuzz.sh
