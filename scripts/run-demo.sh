#!/usr/bin/env bash
# Installs what is needed, builds Orteva and runs it on its built-in simulated meter.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORTEVA_TESTS=OFF
cmake --build build -j"$(nproc)"
exec ./build/src/cli/orteva-cli --demo config
