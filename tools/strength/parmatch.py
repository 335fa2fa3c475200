#!/usr/bin/env python3
"""Plays one match as several velmor-cli matches at once: the openings are dealt out to the
jobs, each job plays every opening it holds with both colours, as many rounds as asked, and
the scores are added up. Prints W-D-L from engine 1's side, the score and the Elo difference
with its 95% error, and the games that did not end on the board (time, illegal move).

usage: parmatch.py --cli velmor-cli --engine1 CMD --engine2 CMD [--option1 N=V ...]
                   [--option2 N=V ...] --openings FILE [--rounds 1] [--jobs 6] [--tc 5+0.05]
                   [--pgn-dir DIR]
"""
import argparse
import math
import os
import re
import subprocess
import sys
import tempfile
import threading


def elo(score):
    score = min(max(score, 1e-3), 1 - 1e-3)
    return -400 * math.log10(1 / score - 1)


def summary(w, d, l):
    n = w + d + l
    if n == 0:
        return "no games"
    s = (w + d / 2) / n
    # The error of the mean score from the spread of the single results.
    var = (w * (1 - s) ** 2 + d * (0.5 - s) ** 2 + l * (0 - s) ** 2) / n
    err = 1.96 * math.sqrt(var / n)
    lo, hi = elo(max(s - err, 0)), elo(min(s + err, 1))
    return (f"{w}-{d}-{l} of {n}: {100 * s:.1f}%  Elo {elo(s):+.0f} "
            f"(95%: {lo:+.0f} .. {hi:+.0f})")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--cli", default="velmor-cli")
    p.add_argument("--engine1", required=True)
    p.add_argument("--engine2", required=True)
    p.add_argument("--option1", action="append", default=[])
    p.add_argument("--option2", action="append", default=[])
    p.add_argument("--openings", required=True)
    p.add_argument("--rounds", type=int, default=1)
    p.add_argument("--jobs", type=int, default=6)
    p.add_argument("--tc", default="5+0.05")
    p.add_argument("--pgn-dir")
    args = p.parse_args()
    lines = [l.strip() for l in open(args.openings) if l.strip() and not l.startswith("#")]
    jobs = max(1, min(args.jobs, 6, len(lines)))
    work = tempfile.mkdtemp(prefix="parmatch-")
    shares = [lines[j::jobs] for j in range(jobs)]
    totals = [0, 0, 0]
    odd = []
    lock = threading.Lock()

    def run(j):
        path = os.path.join(work, f"openings{j}.txt")
        with open(path, "w") as f:
            f.write("\n".join(shares[j]) + "\n")
        cmd = [args.cli, "match", "--engine1", args.engine1, "--engine2", args.engine2,
               "--games", str(2 * len(shares[j]) * args.rounds), "--tc", args.tc,
               "--openings", path]
        for o in args.option1:
            cmd += ["--option1", o]
        for o in args.option2:
            cmd += ["--option2", o]
        if args.pgn_dir:
            os.makedirs(args.pgn_dir, exist_ok=True)
            cmd += ["--pgn", os.path.join(args.pgn_dir, f"games{j}.pgn")]
        proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, text=True)
        for line in proc.stdout:
            line = line.strip()
            m = re.match(r"score (\d+)-(\d+)-(\d+)", line)
            with lock:
                if m:
                    for k in range(3):
                        totals[k] += int(m.group(k + 1))
                elif line.startswith("game") and re.search(r"time|illegal|\*", line):
                    odd.append(line)
        proc.wait()

    threads = [threading.Thread(target=run, args=(j,)) for j in range(jobs)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    print(summary(*totals))
    for line in odd:
        print("not on the board:", line)


if __name__ == "__main__":
    sys.exit(main())
