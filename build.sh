#!/usr/bin/env bash
# Sets up a Debian machine for Velmor, builds it, and starts the program or runs every test.
#   ./build.sh run    install what is missing, build in Release, start the program
#   ./build.sh test   the same set-up, then the whole test suite: a check that every source is
#                     formatted, the Release tests built with warnings as errors (among them
#                     the end-to-end scenarios, each on a private Xvfb display), then one
#                     clang build of everything under AddressSanitizer and
#                     UndefinedBehaviorSanitizer that runs every test again, window and
#                     end-to-end tests included, and each fuzz target briefly on its corpus
set -euo pipefail
cd "$(dirname "$0")"
mode=${1:-run}

packages=(
    build-essential cmake ninja-build clang libclang-rt-14-dev clang-format
    qt6-base-dev qt6-base-dev-tools libxcb1-dev qt6-multimedia-dev qt6-svg-dev
    libgtest-dev libgmock-dev
    pgn-extract fonts-dejavu-core fonts-freefont-ttf espeak-ng
    python3 xvfb openbox xdotool x11-utils poppler-utils
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi python3-xlib
    polyglot stockfish dpkg-dev qt6-translations-l10n pulseaudio pulseaudio-utils
)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

jobs=$(nproc)

build() { # build DIR [cmake options...]
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
}

run_fuzzers() { # run_fuzzers BUILD_DIR
    local dir=$1 seconds=${VELMOR_FUZZ_SECONDS:-20}
    for fuzzer in "$dir"/fuzz/fuzz_*; do
        [ -x "$fuzzer" ] || continue
        local name corpus work
        name=$(basename "$fuzzer")
        corpus=tests/fuzz/corpus/$name
        work=$(mktemp -d)
        echo "fuzzing $name for ${seconds}s"
        "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 \
            "$work" ${corpus:+$( [ -d "$corpus" ] && echo "$corpus")} 2>&1 | tail -n 12
        rm -rf "$work"
    done
}

check_format() { # every C++ source formatted with the repository's .clang-format
    local files
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        files=$(git ls-files '*.cpp' '*.h')
    else
        files=$(find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
    fi
    # shellcheck disable=SC2086
    clang-format --dry-run --Werror $files
}

install_missing

case "$mode" in
run)
    build build -DCMAKE_BUILD_TYPE=Release
    if [ -x build/bin/velmor ]; then
        exec build/bin/velmor "${@:2}"
    else
        exec build/bin/velmor-cli "${@:2}"
    fi
    ;;
test)
    export QT_QPA_PLATFORM=offscreen
    check_format
    build build -DCMAKE_BUILD_TYPE=Release -DVELMOR_WERROR=ON
    ctest --test-dir build --output-on-failure -j "$jobs"
    # The sanitizer build also carries the fuzzing instrumentation, so one build serves both.
    CC=clang CXX=clang++ build build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMOR_SANITIZE=ON \
        -DVELMOR_WERROR=ON \
        -DVELMOR_FUZZ=ON
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp VELMOR_E2E_TIME_SCALE=3 \
        ctest --test-dir build-asan --output-on-failure -j "$jobs"
    run_fuzzers build-asan
    echo "all tests passed"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
