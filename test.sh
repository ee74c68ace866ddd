#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; no display is needed.
# --sanitize does so under ASan and UBSan; --tsan runs the tests that start threads, and the Webden scenes, under TSan.
# Further arguments go to ctest, such as -R Dates.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/build.sh

folder=build
options=(-DCMAKE_BUILD_TYPE=Release)
if [[ ${1:-} == --sanitize ]]; then
    shift
    folder=build-sanitize
    options=(-DCMAKE_BUILD_TYPE=Debug -DLANTERNOVA_SANITIZE=address)
elif [[ ${1:-} == --tsan ]]; then
    shift
    folder=build-tsan
    options=(-DCMAKE_BUILD_TYPE=Debug -DLANTERNOVA_SANITIZE=thread)
    # The sanitizer slows each test some ten times: only those whose code runs on other threads (the transfers,
    # the key derivations, the photo check, the restore, the handheld tools, the start's picture and the thread
    # helper itself, and the report pages painted ahead), unless -R names others.
    threaded='Webden[A-Za-z]*|RestoreLock|Backup|ArchiveFiles|EncryptedStrings|ReadyKeys|Pictures|Handheld[A-Za-z]*'
    threaded+='|Mail|Outbox|Updates|SilentUpdates|Startup|Workers|ReportEngine|ReportWindow'
    [[ " $* " == *" -R "* ]] || set -- -R "^($threaded)\\.|^Restarts\\.webden_" "$@"
fi

install_packages program tests
extract_packages peers
build "$folder" all "${options[@]}" -DLANTERNOVA_TESTS=ON
ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
