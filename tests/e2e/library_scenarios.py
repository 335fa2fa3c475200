#!/usr/bin/env python3
"""End-to-end scenarios of game libraries: under Xvfb and openbox the user plays a position,
asks the Play menu to find it in a library chosen in the file dialog, narrows the games found
with the filter box and opens one with Enter; the board then shows the position searched.

    library_scenarios.py NAME --program build/bin/velmor [--out FOLDER]

Exit status 0 when the scenario passed, 1 when it failed, 77 when no X server can run here.
"""

import os
import sys

from scenarios import GM_PLAY, PL_TWO_PLAYER, SETTINGS, expect, pick_menu_item, type_into_dialog
from xsession import run_on_display, scenario_main

LIBRARY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data",
                       "transpositions.pgn")
SOUGHT = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq"


def find_position_by_keys(program, out):
    # 1. The position reached by one move order on the board.
    pick_menu_item(program, "p", "t")
    program.wait_state("two-player mode", lambda s: s.mode == (GM_PLAY, PL_TWO_PLAYER))
    for count, move in enumerate(["Nf3", "Nc6", "e4", "e5"], 1):
        type_into_dialog(program, move, f"the Enter Move dialog for {move}")
        program.wait_state(f"{move} to be played", lambda s: len(s.moves) == count)
    # 2. Find Position from the Play menu; the library named in the open dialog.
    pick_menu_item(program, "p", "d")
    opened = program.wait_dialog("the open dialog")
    program.type(os.path.abspath(LIBRARY))
    program.key("Return")
    found = program.wait_dialog("the games found", other_than=opened)
    # 3. The filter box by its letter; one game is left, and Enter opens it. The game in
    #    progress is given up with OK.
    program.key("alt+f")
    program.type("nash")
    program.key("Return")
    program.wait_dialog("the question whether to give up the game", other_than=found)
    program.key("Return")
    state = program.wait_state("the game found to open", lambda s: len(s.moves) == 9)
    expect(state.fen.startswith(SOUGHT + " "),
           f"the game opened at {state.fen}, not at the position searched")


SCENARIOS = {f.__name__: f for f in (find_position_by_keys,)}


def play(args):
    run_on_display(args, SETTINGS, SCENARIOS[args.scenario], f"library_{args.scenario}",
                   out=os.path.abspath(args.out))


def main():
    return scenario_main(__doc__, SCENARIOS, play)


if __name__ == "__main__":
    sys.exit(main())
