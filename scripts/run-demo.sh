#!/usr/bin/env bash
# Installs what is needed, builds Orteva and runs it on its built-in simulated meter.
# Without a display the same reads run in the terminal instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORTEVA_TESTS=OFF
cmake --build build -j"$(nproc)"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/src/gui/orteva --demo
fi
echo "Нет графического дисплея: чтение имитатора ВЛ-3 из командной строки." >&2
./build/src/cli/orteva-cli --demo config
exec ./build/src/cli/orteva-cli --demo current --circuit 1
