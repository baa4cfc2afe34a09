#!/usr/bin/env bash
# Configures and builds Tessaly into build/ (the program folder is build/bin/).
set -euo pipefail
cd "$(dirname "$0")/.."

# Precompiled headers and ccache get along only with these relaxations.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-10G}
# Clones in other folders share the cache.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1

if [ ! -f build/build.ninja ]; then
  # CI builds once, runs the tests and never steps through them: line tables alone keep file and
  # line in backtraces, and leave each statically linked test a fraction of the size.
  ci_flags=()
  [ "${CI:-}" != true ] || ci_flags=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG")
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${ci_flags[@]}"
fi
cmake --build build --parallel "$(nproc)"
