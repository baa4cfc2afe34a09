#!/usr/bin/env bash
# Builds the reader's libFuzzer harness with clang and runs it for FUZZ_SECONDS (default 60),
# starting from the small real files in tests/fuzz/seeds. Fails on any crash the fuzzer finds.
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
if [ ! -f build-fuzz/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSALY_FUZZ=ON
fi
cmake --build build-fuzz --target fuzz_reader --parallel "$(nproc)"
mkdir -p build-fuzz/corpus
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
build-fuzz/fuzz/fuzz_reader -max_total_time="${FUZZ_SECONDS:-60}" -max_len=4096 -timeout=10 \
  -artifact_prefix=build-fuzz/ build-fuzz/corpus tests/fuzz/seeds
