#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang and runs each for FUZZ_SECONDS (default 40), starting
# from the small real files in tests/fuzz/seeds/<reader>. Fails on any crash a fuzzer finds.
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-10G}
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
# Line tables are all a crash report needs for file and line.
if [ ! -f build-fuzz/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" -DTESSALY_FUZZ=ON
fi
# reader name : seed folder [: longest input, where a reader's cost grows with the input's size]
fuzzers=(fuzz_reader:labels fuzz_paint:paint:65536 fuzz_templates:templates fuzz_profile:profile fuzz_pictures:pictures
         fuzz_tga:tga fuzz_pcx:pcx fuzz_wmf:wmf:65536 fuzz_rtf:rtf:65536 fuzz_csv:csv:65536
         fuzz_barcode:barcodes:600)
cmake --build build-fuzz --parallel "$(nproc)" --target $(for entry in "${fuzzers[@]}"; do echo "${entry%%:*}"; done)
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
for entry in "${fuzzers[@]}"; do
  IFS=: read -r name seeds longest <<< "$entry"
  echo "== $name"
  mkdir -p "build-fuzz/corpus/$seeds"
  if ! "build-fuzz/fuzz/$name" -max_total_time="${FUZZ_SECONDS:-40}" -max_len="${longest:-4096}" -timeout=10 \
      -print_final_stats=1 -artifact_prefix="build-fuzz/$name-" "build-fuzz/corpus/$seeds" "tests/fuzz/seeds/$seeds" \
      2>&1 | tail -n 12; then
    echo "$name found a crash; the input is in build-fuzz/" >&2
    exit 1
  fi
done
