#!/usr/bin/env python3
"""Plays velmor-uci's strong search against itself for tuning data: each job deals itself
chunks of openings (a line of tools/strength/balanced.txt or openings.txt followed by a few
random legal plies, so that no two games start alike) and plays each with both colours
through velmor-cli match, one PGN per chunk in the output folder. A chunk's PGN is complete
once its file is renamed to end in .pgn, so the run can be stopped at any time.

usage: selfplay.py --cli velmor-cli --uci velmor-uci --stockfish /usr/games/stockfish
                   --out DIR [--jobs 6] [--chunks 1000] [--chunk 10] [--tc 1+0.01]
                   [--plies 2-6] OPENINGS...

The other engine only lists the legal moves for the random plies (perft 1).
"""
import argparse
import os
import random
import subprocess
import sys
import threading


class MoveLister:
    def __init__(self, command):
        self.proc = subprocess.Popen([command], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     text=True)
        self.lock = threading.Lock()

    def legal(self, moves):
        with self.lock:
            self.proc.stdin.write("position startpos moves " + " ".join(moves) + "\n")
            self.proc.stdin.write("go perft 1\n")
            self.proc.stdin.flush()
            found = []
            for line in self.proc.stdout:
                line = line.strip()
                if line.startswith("Nodes searched"):
                    return found
                if ":" in line:
                    found.append(line.split(":")[0])
        return []


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--cli", required=True)
    p.add_argument("--uci", required=True)
    p.add_argument("--stockfish", required=True)
    p.add_argument("--out", required=True)
    p.add_argument("--jobs", type=int, default=6)
    p.add_argument("--chunks", type=int, default=1000)
    p.add_argument("--chunk", type=int, default=10)
    p.add_argument("--tc", default="1+0.01")
    p.add_argument("--plies", default="2-6")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("openings", nargs="+")
    args = p.parse_args()
    lines = []
    for path in args.openings:
        lines += [l.split() for l in open(path) if l.strip() and not l.startswith("#")]
    low, high = (int(x) for x in args.plies.split("-"))
    lister = MoveLister(args.stockfish)
    rng = random.Random(args.seed)
    os.makedirs(args.out, exist_ok=True)
    counter = iter(range(args.chunks))
    lock = threading.Lock()

    def opening():
        with lock:
            moves = list(rng.choice(lines))
            plies = rng.randint(low, high)
        for _ in range(plies):
            legal = lister.legal(moves)
            if not legal:
                break
            with lock:
                moves.append(rng.choice(legal))
        return " ".join(moves)

    def run():
        while True:
            with lock:
                n = next(counter, None)
            if n is None:
                return
            base = os.path.join(args.out, f"chunk{n:05d}")
            with open(base + ".txt", "w") as f:
                f.write("\n".join(opening() for _ in range(args.chunk)) + "\n")
            cmd = [args.cli, "match", "--engine1", args.uci, "--engine2", args.uci,
                   "--option1", "StrongSearch=true", "--option2", "StrongSearch=true",
                   "--games", str(2 * args.chunk), "--tc", args.tc,
                   "--openings", base + ".txt", "--pgn", base + ".part"]
            subprocess.run(cmd, stdout=subprocess.DEVNULL, check=False)
            if os.path.exists(base + ".part"):
                os.rename(base + ".part", base + ".pgn")

    jobs = max(1, min(args.jobs, 6))
    threads = [threading.Thread(target=run) for _ in range(jobs)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()


if __name__ == "__main__":
    sys.exit(main())
