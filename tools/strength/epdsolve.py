#!/usr/bin/env python3
"""Runs an EPD test suite (bm/am operations) against a UCI engine at a fixed time per
position and reports how many it solves. Moves are compared through velmor-cli play, which
reads both the suite's SAN and the engine's coordinate moves, so no chess library is needed.

usage: epdsolve.py EPD --engine CMD [--cli velmor-cli] [--ms 1000] [--jobs 4]
                   [--option NAME=VALUE ...]
Without bm or am operations a position counts as solved when the engine moves; the depth
reached is reported either way.
"""
import argparse
import concurrent.futures
import re
import shlex
import subprocess
import sys


def fen_after(cli, fen, move):
    out = subprocess.run([cli, "play", "--fen", fen, move], capture_output=True, text=True)
    lines = [l for l in out.stdout.splitlines() if l.strip()]
    return lines[-1] if lines else None


def parse(line):
    fields = line.split()
    if len(fields) < 4:
        return None
    fen = " ".join(fields[:4]) + " 0 1"
    ops = " ".join(fields[4:])
    bm = re.search(r"\bbm ([^;]+);", ops)
    am = re.search(r"\bam ([^;]+);", ops)
    ident = re.search(r'\bid "([^"]+)"', ops)
    return (fen, bm.group(1).split() if bm else [], am.group(1).split() if am else [],
            ident.group(1) if ident else "?")


def think(engine, options, fen, ms):
    proc = subprocess.Popen(shlex.split(engine), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            text=True)
    send = lambda s: (proc.stdin.write(s + "\n"), proc.stdin.flush())
    send("uci")
    for name, value in options:
        send(f"setoption name {name} value {value}")
    send("isready")
    send(f"position fen {fen}")
    send(f"go movetime {ms}")
    depth = 0
    best = None
    for line in proc.stdout:
        m = re.search(r"\bdepth (\d+)", line)
        if line.startswith("info") and m:
            depth = max(depth, int(m.group(1)))
        if line.startswith("bestmove"):
            best = line.split()[1]
            break
    send("quit")
    proc.wait()
    return best, depth


def solve(args, options, record):
    fen, bm, am, ident = record
    move, depth = think(args.engine, options, fen, args.ms)
    after = fen_after(args.cli, fen, move) if move else None
    good = after is not None
    if bm:
        good = good and any(fen_after(args.cli, fen, b) == after for b in bm)
    if am:
        good = good and all(fen_after(args.cli, fen, a) != after for a in am)
    return ident, move, depth, good


def main():
    p = argparse.ArgumentParser()
    p.add_argument("epd")
    p.add_argument("--engine", required=True)
    p.add_argument("--cli", default="velmor-cli")
    p.add_argument("--ms", type=int, default=1000)
    p.add_argument("--jobs", type=int, default=4)
    p.add_argument("--option", action="append", default=[])
    args = p.parse_args()
    options = [o.split("=", 1) for o in args.option]
    records = [r for r in (parse(l) for l in open(args.epd) if l.strip()) if r]
    solved = 0
    depths = []
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for ident, move, depth, good in pool.map(lambda r: solve(args, options, r), records):
            solved += good
            depths.append(depth)
            if not good:
                print(f"missed {ident}: {move} (depth {depth})", flush=True)
    depths.sort()
    print(f"solved {solved} of {len(records)}; depth reached: least {depths[0]}, "
          f"median {depths[len(depths) // 2]}, most {depths[-1]}")


if __name__ == "__main__":
    sys.exit(main())
