#!/usr/bin/env python3
"""Writes a large PGN library for benchmarks of list, open, convert and find.

The games are real games of 40 to 80 moves: velmor-cli plays them against itself once
(a few hundred, in parallel), and the library repeats them with tags of their own (players,
event, date, round, ECO), comments and now and then a variation, until it holds the number
of games asked for.

    tools/make_big_library.py BUILD/bin/velmor-cli OUT.pgn [--games 1000000] [--seeds 240]
                              [--annotated]

With --annotated every game is annotated as a commentator would: glyphs after moves, two
comments side by side now and then, and a variation (sometimes with one inside it) every few
moves, so that each game must be read into the game tree.
"""

import argparse
import concurrent.futures
import random
import re
import subprocess
import sys


def play(cli, seed, games):
    out = subprocess.run([cli, "selfplay", "--games", str(games), "--ticks", "1",
                          "--seed", str(seed)], check=True, capture_output=True, text=True)
    return [line for line in out.stdout.splitlines() if line.startswith("1. ")]


def moves_of(line):
    words = line.split()
    return [w for w in words[:-1] if not re.fullmatch(r"\d+\.(\.\.)?", w)], words[-1]


def variation(games, moves, ply, rng):
    """Another move for the one at ply, and what followed it in a game that shared the line."""
    same = [other for other, _ in games
            if len(other) > ply + 2 and other[:ply] == moves[:ply] and other[ply] != moves[ply]]
    if not same:
        return []
    line = rng.choice(same)[ply:ply + rng.randrange(2, 6)]
    words = ["("]
    for i, move in enumerate(line):
        at = ply + i
        if at % 2 == 0 or i == 0:
            words.append(f"{at // 2 + 1}." if at % 2 == 0 else f"{at // 2 + 1}...")
        words.append(move)
        if i == 0 and rng.random() < 0.3:
            words.append("$6")
    words.append(")")
    return words


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("out")
    parser.add_argument("--games", type=int, default=1000000)
    parser.add_argument("--seeds", type=int, default=240)
    parser.add_argument("--annotated", action="store_true")
    args = parser.parse_args()

    # 1. Real games, cut to at most 80 moves; shorter than 40 are left out.
    played = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=12) as pool:
        for lines in pool.map(lambda s: play(args.cli, s, 2), range(1, args.seeds + 1)):
            played.extend(lines)
    rng = random.Random(7)
    games = []
    for line in played:
        moves, result = moves_of(line)
        if len(moves) < 80:
            continue
        if len(moves) > 160:
            moves, result = moves[:rng.randrange(80, 161)], "*"
        games.append((moves, result))
    if not games:
        sys.exit("no game was long enough")

    # 2. Their move text with comments here and there; annotated, glyphs and variations too.
    # A variation replays the moves of another game from the same ply when they fit, which
    # the reader checks; a move that does not fit is still a word it reads.
    comments = ["A sharp line", "The only move", "Better was to castle", "Time trouble",
                "With the initiative", "A known idea in this structure"]
    texts = []
    for moves, result in games:
        words = []
        for ply, move in enumerate(moves):
            if ply % 2 == 0:
                words.append(f"{ply // 2 + 1}.")
            words.append(move)
            commented = False
            if args.annotated and rng.random() < 0.12:
                words.append(f"${rng.choice([1, 2, 3, 4, 5, 6, 10, 14, 15, 16, 17, 18])}")
            if rng.random() < (0.10 if args.annotated else 0.04):
                words.append("{" + rng.choice(comments) + "}")
                if args.annotated and rng.random() < 0.3:
                    words.append("{" + rng.choice(comments) + "}")
                commented = True
            if args.annotated and 0 < ply < len(moves) - 1 and rng.random() < 0.08:
                other = variation(games, moves, ply, rng)
                words.extend(other)
                commented = commented or bool(other)
            if commented and ply % 2 == 0:
                words.append(f"{ply // 2 + 1}...")
        words.append(result)
        lines, line = [], ""
        for word in words:
            if line and len(line) + 1 + len(word) > 79:
                lines.append(line)
                line = word
            else:
                line = f"{line} {word}" if line else word
        lines.append(line)
        texts.append(("\n".join(lines), result))

    # 3. The library: the games repeated under tags of their own.
    names = ["Carlsen, M", "Nakamura, H", "Caruana, F", "Ding, L", "Firouzja, A", "So, W",
             "Giri, A", "Aronian, L", "Rapport, R", "Vachier-Lagrave, M", "Nepomniachtchi, I",
             "Anand, V", "Mamedyarov, S", "Radjabov, T", "Duda, J", "Gukesh, D"]
    events = ["Wijk aan Zee", "Tata Steel", "Sinquefield Cup", "Norway Chess", "Club Open",
              "Candidates", "Olympiad", "Rapid Masters"]
    with open(args.out, "w", encoding="utf-8", newline="\n") as out:
        chunk = []
        for n in range(args.games):
            text, result = texts[n % len(texts)]
            white = names[n % len(names)]
            black = names[(n * 7 + 3) % len(names)]
            if white == black:
                black = names[(n * 7 + 4) % len(names)]
            chunk.append(
                f'[Event "{events[n % len(events)]} {1990 + n % 35}"]\n'
                f'[Site "Round {n % 13 + 1} hall"]\n'
                f'[Date "{1990 + n % 35}.{n % 12 + 1:02d}.{n % 28 + 1:02d}"]\n'
                f'[Round "{n % 13 + 1}"]\n'
                f'[White "{white} {n // 1000}"]\n'
                f'[Black "{black}"]\n'
                f'[Result "{result}"]\n'
                f'[ECO "{"ABCDE"[n % 5]}{n % 100:02d}"]\n\n'
                f'{text}\n\n')
            if len(chunk) == 10000:
                out.write("".join(chunk))
                chunk = []
        out.write("".join(chunk))
    print(f"games {args.games} distinct {len(texts)}")


if __name__ == "__main__":
    main()
