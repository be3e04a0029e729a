#!/usr/bin/env bash
# Installs what is missing (the test tools too), builds everything with the
# tests and benchmarks, and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
scripts/build.sh -DBUILD_TESTING=ON -DDORMIVO_BUILD_BENCHMARKS=ON
export QT_QPA_PLATFORM=offscreen
# The tests' recordings keep their night indexes in the build tree, not in the
# user's cache.
export XDG_CACHE_HOME="$PWD/build/test-cache"
ctest --test-dir build --output-on-failure -j"$(nproc)" "$@"
