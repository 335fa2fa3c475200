#!/usr/bin/env python3
"""End-to-end scenario of a large test suite of positions: under Xvfb and openbox the user
opens an EPD file of tens of megabytes with the open dialog, finds one position deep in the
file by its id in the select dialog's filter box, opens it with Enter and sees it on the board
with its comment.

    positionsuite_scenarios.py NAME --program build/bin/velmor [--out FOLDER]

Exit status 0 when the scenario passed, 1 when it failed, 77 when no X server can run here.
"""

import os
import sys

from biglibrary_scenarios import open_and_pick_by_filter
from scenarios import SETTINGS, expect
from xsession import run_on_display, scenario_main

LINE = ("r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - bm Qxf7#; "
        "id \"Suite {n}\"; c0 Scholar's mate, line {n};\n")
# The position sought, far into the file.
SOUGHT_AT = 150000
SOUGHT = ("8/8/8/4k3/8/8/4P3/4K3 w - - bm Kd2; id \"Opposition\"; "
          "c0 Take the opposition;\n")
SOUGHT_FEN = "8/8/8/4k3/8/8/4P3/4K3 w - - 0 1"


def write_suite(path, megabytes=24):
    with open(path, "w", newline="\n") as out:
        number = 0
        while out.tell() < megabytes << 20:
            chunk = []
            for _ in range(1000):
                number += 1
                chunk.append(SOUGHT if number == SOUGHT_AT else LINE.format(n=number))
            out.write("".join(chunk))
    return number


def open_by_id(program, out):
    suite = os.path.join(out, "positionsuite.epd")
    lines = write_suite(suite)
    expect(lines > SOUGHT_AT, f"the suite holds only {lines} positions")
    try:
        # The lines are listed, each with its id, best move and side to move; the id typed
        # into the filter opens the one position.
        open_and_pick_by_filter(program, suite, "opposit",
                                os.path.join(out, "positionsuite_listed.png"))
        state = program.wait_state("the position sought", lambda s: s.fen == SOUGHT_FEN)
        expect(state.fen == SOUGHT_FEN, f"the board shows {state.fen}")
        program.screenshot(os.path.join(out, "positionsuite_opened.png"))
    finally:
        os.remove(suite)


SCENARIOS = {f.__name__: f for f in (open_by_id,)}


def play(args):
    run_on_display(args, SETTINGS, SCENARIOS[args.scenario], f"positionsuite_{args.scenario}",
                   out=os.path.abspath(args.out))


def main():
    return scenario_main(__doc__, SCENARIOS, play)


if __name__ == "__main__":
    sys.exit(main())
