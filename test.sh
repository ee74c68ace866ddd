#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; no display is needed.
# --sanitize does so under ASan and UBSan. Further arguments go to ctest, such as -R Dates.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/build.sh

folder=build
options=(-DCMAKE_BUILD_TYPE=Release)
if [[ ${1:-} == --sanitize ]]; then
    shift
    folder=build-sanitize
    options=(-DCMAKE_BUILD_TYPE=Debug -DLANTERNOVA_SANITIZE=ON)
fi

install_packages program tests
extract_packages peers
build "$folder" all "${options[@]}" -DLANTERNOVA_TESTS=ON
ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
