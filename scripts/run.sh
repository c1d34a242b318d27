#!/usr/bin/env bash
# Installs what is missing, builds the application (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVEX_TESTS=OFF \
      ${KORVEX_WEB_BASE:+-DKORVEX_WEB_BASE="$KORVEX_WEB_BASE"}
cmake --build build/release --target korvex-quickref
exec build/release/bin/korvex-quickref "$@"
