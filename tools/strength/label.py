#!/usr/bin/env python3
"""Adds a stronger engine's score to the positions velmor-tune --dump wrote: reads lines
FEN;result, has the engine search each to a fixed depth and writes FEN;result;score with the
score in centipawns for White (a mate as +-3000), several engines at once.

usage: label.py --engine /usr/games/stockfish [--depth 8] [--jobs 6] IN OUT
"""
import argparse
import subprocess
import sys
import threading


def score_of(proc, fen, depth):
    proc.stdin.write(f"position fen {fen}\ngo depth {depth}\n")
    proc.stdin.flush()
    score = None
    for line in proc.stdout:
        words = line.split()
        if words and words[0] == "bestmove":
            return score
        if "score" in words and "multipv" not in words[:1]:
            i = words.index("score")
            if words[i + 1] == "cp":
                score = int(words[i + 2])
            elif words[i + 1] == "mate":
                score = 3000 if int(words[i + 2]) > 0 else -3000
    return score


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--engine", required=True)
    p.add_argument("--depth", type=int, default=8)
    p.add_argument("--jobs", type=int, default=6)
    p.add_argument("input")
    p.add_argument("output")
    args = p.parse_args()
    lines = [l.strip() for l in open(args.input) if ";" in l]
    jobs = max(1, min(args.jobs, 6))
    results = [None] * len(lines)

    def run(j):
        proc = subprocess.Popen([args.engine], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                text=True)
        proc.stdin.write("uci\nsetoption name Threads value 1\nsetoption name Hash value 16\n"
                         "isready\n")
        proc.stdin.flush()
        for line in proc.stdout:
            if line.startswith("readyok"):
                break
        for k in range(j, len(lines), jobs):
            fen = lines[k].split(";")[0]
            score = score_of(proc, fen, args.depth)
            if score is not None:
                # The engine scores for the side to move.
                results[k] = score if fen.split()[1] == "w" else -score
        proc.stdin.write("quit\n")
        proc.stdin.flush()
        proc.wait()

    threads = [threading.Thread(target=run, args=(j,)) for j in range(jobs)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    with open(args.output, "w") as out:
        for line, score in zip(lines, results):
            if score is not None:
                out.write(f"{line};{score}\n")


if __name__ == "__main__":
    sys.exit(main())
