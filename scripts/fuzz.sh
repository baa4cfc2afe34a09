#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang and runs each for FUZZ_SECONDS (default 40), starting
# from the small real files in tests/fuzz/seeds/<reader>. Fails on any crash a fuzzer finds.
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-10G}
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
if [ ! -f build-fuzz/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSALY_FUZZ=ON
fi
# reader name : seed folder
fuzzers=(fuzz_reader:labels fuzz_paint:paint fuzz_templates:templates fuzz_profile:profile fuzz_pictures:pictures fuzz_tga:tga fuzz_pcx:pcx fuzz_wmf:wmf fuzz_rtf:rtf)
cmake --build build-fuzz --parallel "$(nproc)" --target "${fuzzers[@]%%:*}"
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
for entry in "${fuzzers[@]}"; do
  name=${entry%%:*} seeds=${entry##*:}
  echo "== $name"
  mkdir -p "build-fuzz/corpus/$seeds"
  if ! "build-fuzz/fuzz/$name" -max_total_time="${FUZZ_SECONDS:-40}" -max_len=4096 -timeout=10 \
      -print_final_stats=1 -artifact_prefix="build-fuzz/$name-" "build-fuzz/corpus/$seeds" "tests/fuzz/seeds/$seeds" \
      2>&1 | tail -n 12; then
    echo "$name found a crash; the input is in build-fuzz/" >&2
    exit 1
  fi
done
