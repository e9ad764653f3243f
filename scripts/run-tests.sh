#!/usr/bin/env bash
# Installs what is needed, builds the tests with AddressSanitizer and UBSan, runs them all,
# then runs the fuzz targets for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DORTEVA_SANITIZE=ON
cmake --build build-test -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-test --output-on-failure

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DORTEVA_FUZZ=ON -DORTEVA_TESTS=OFF -DORTEVA_GUI=OFF
cmake --build build-fuzz -j"$(nproc)" --target fuzz_dispatch fuzz_settings
ctest --test-dir build-fuzz --output-on-failure
