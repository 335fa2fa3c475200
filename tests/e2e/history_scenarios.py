#!/usr/bin/env python3
"""End-to-end scenarios of walking a game and of the screen saver: the real program under
Xvfb and openbox, started with a game file or the saver switch, driven with X key events and
read back from its state dump.

    history_scenarios.py NAME --program build/bin/velmor [--out FOLDER]

Exit status 0 when the scenario passed, 1 when it failed, 77 when no X server can run here.
"""

import os
import sys

from scenarios import SETTINGS, expect
from xsession import run_on_display, scenario_main, wait_until

HERE = os.path.dirname(os.path.abspath(__file__))
WALK_GAME = os.path.join(HERE, "history_walk.pgn")
WALK_MOVES = ["e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6"]
START_FEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
END_FEN = "r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 0 4"

# The keys that walk the record: all the way back, all the way forward, one ply back and one
# ply forward, with the ply the game then stands at (CurrentPly).
WALK_KEYS = {"Home": "Home", "End": "End", "Left": "Left", "Right": "Right"}


def walk_file(program, out):
    # The file named on the command line is open at its last ply.
    state = program.wait_state("the game of the file", lambda s: s.moves == WALK_MOVES)
    expect(state.numbers("ply") == [5], f"the file opens at its end, not ply {state.numbers('ply')}")
    expect(state.fen == END_FEN, f"the file's last position is {state.fen}")
    steps = [("Home", -1, START_FEN), ("Right", 0, None), ("Right", 1, None), ("End", 5, END_FEN),
             ("Left", 4, None), ("Left", 3, None), ("Right", 4, None)]
    for key, ply, fen in steps:
        program.key(WALK_KEYS[key])
        state = program.wait_state(f"{key} to reach ply {ply}",
                                   lambda s: s.numbers("ply") == [ply])
        if fen:
            expect(state.fen == fen, f"after {key} the position is {state.fen}")
        expect(state.moves == WALK_MOVES, f"walking changed the record: {state.moves}")


def saver(program, out):
    # The saver takes the whole screen and the computer plays; a key press ends it.
    state = program.wait_state("the saver's full screen",
                               lambda s: s.numbers("window") == [1280, 1024])
    program.wait_state("the computer to play", lambda s: s.moves)
    program.key("space")
    wait_until("the saver to close", lambda: program.process.poll() is not None)
    expect(program.process.returncode == 0, f"the saver ended with {program.process.returncode}")


SCENARIOS = {"walk_file": (walk_file, [WALK_GAME]), "saver": (saver, ["/S"])}


def play(args):
    scenario, arguments = SCENARIOS[args.scenario]
    run_on_display(args, SETTINGS, scenario, f"history_{args.scenario}", arguments=arguments)


def main():
    return scenario_main(__doc__, SCENARIOS, play)


if __name__ == "__main__":
    sys.exit(main())
