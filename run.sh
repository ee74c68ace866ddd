#!/usr/bin/env bash
# Installs what is missing, builds Lanternova and starts it. --build-only stops after the build.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

(
    cd "$root"
    source scripts/build.sh
    install_packages program
    build build programs -DCMAKE_BUILD_TYPE=Release
)

[[ ${1:-} == --build-only ]] && exit 0
if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
    echo "Lanternova is built, but there is no display to show it on: start it from a desktop session." >&2
    exit 1
fi
exec "$root/build/bin/lanternova" "$@"
