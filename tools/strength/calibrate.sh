#!/bin/bash
# Measures the engine's play by rating against a reference engine that limits its own
# strength to the same rating, one match per rating, several matches at once, and prints the
# table: the rating asked, the rating measured from the score, the games and the score.
#
#   tools/strength/calibrate.sh [-b BUILD] [-r REFERENCE] [-g GAMES] [-t TC] [-j JOBS]
#                               [-o FOLDER] RATING...
#
# A rating may name the reference's rating after a colon, for ratings below the reference's
# range ("1000:1350"); "full" plays the engine at full strength ("full:1700"). The reference defaults to /usr/games/stockfish (its
# UCI_Elo starts at 1350). Each match writes its games and its output into FOLDER.
set -eu

build=build
reference=/usr/games/stockfish
games=40
tc=10+0.1
jobs=6
folder=calibration
here=$(cd "$(dirname "$0")" && pwd)

while getopts b:r:g:t:j:o: flag; do
    case $flag in
    b) build=$OPTARG ;;
    r) reference=$OPTARG ;;
    g) games=$OPTARG ;;
    t) tc=$OPTARG ;;
    j) jobs=$OPTARG ;;
    o) folder=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ $# -gt 0 ] || { echo "usage: $0 [options] RATING..." >&2; exit 2; }
[ "$jobs" -le 6 ] || jobs=6
mkdir -p "$folder"

# 1. One match a rating, at most JOBS at once.
run_match() {
    asked=$1
    case $asked in
    full:*)
        versus=${asked#full:}
        set -- ;;
    *)
        versus=${asked#*:}
        set -- --option1 UCI_LimitStrength=true --option1 "UCI_Elo=${asked%%:*}" ;;
    esac
    "$build/bin/velmor-cli" match --engine1 "$build/bin/velmor-uci" "$@" \
        --engine2 "$reference" --option2 UCI_LimitStrength=true --option2 "UCI_Elo=$versus" \
        --games "$games" --tc "$tc" --openings "$here/openings.txt" \
        --pgn "$folder/$asked.pgn" >"$folder/$asked.out" 2>&1 || true
}
running=0
for asked in "$@"; do
    run_match "$asked" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n 2>/dev/null || wait
        running=$((running - 1))
    fi
done
wait

# 2. The table: the rating that the score is expected at against the reference's rating.
printf '%-10s %-9s %-6s %s\n' asked measured games score-W-D-L
for asked in "$@"; do
    versus=${asked#*:}
    tail -n 1 "$folder/$asked.out" | awk -v asked="$asked" -v versus="$versus" '
        /^score / {
            split($2, s, "-"); n = s[1] + s[2] + s[3]
            if (n == 0) { printf "%-10s %-9s %-6d %s\n", asked, "-", 0, $2; next }
            p = (s[1] + s[2] / 2) / n
            if (p < 0.5 / n) p = 0.5 / n
            if (p > 1 - 0.5 / n) p = 1 - 0.5 / n
            printf "%-10s %-9d %-6d %s\n", asked, versus + 400 * log(p / (1 - p)) / log(10), n, $2
        }'
done
