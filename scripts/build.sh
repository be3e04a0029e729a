#!/usr/bin/env bash
# Configures and builds into build/ (executables in build/bin/): the targets
# named on the command line, or everything. Arguments of the form -DNAME=VALUE
# go to the configuration (for example -DBUILD_TESTING=OFF).
set -euo pipefail
cd "$(dirname "$0")/.."
werror=OFF
[ -n "${CI:-}" ] && werror=ON
options=()
targets=()
for arg in "$@"; do
  case "$arg" in
    -D*) options+=("$arg") ;;
    *) targets+=(--target "$arg") ;;
  esac
done
cmake -S . -B build -G Ninja -DDORMIVO_WERROR="$werror" "${options[@]}" >/dev/null
cmake --build build -j"$(nproc)" "${targets[@]}"
