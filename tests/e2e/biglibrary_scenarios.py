#!/usr/bin/env python3
"""End-to-end scenario of a large library: under Xvfb and openbox the user opens a PGN file of
tens of megabytes with the open dialog, narrows its games with the select dialog's filter box
to one game deep in the file, opens it with Enter and sees its position on the board.

    biglibrary_scenarios.py NAME --program build/bin/velmor [--out FOLDER]

Exit status 0 when the scenario passed, 1 when it failed, 77 when no X server can run here.
"""

import os
import sys

from scenarios import SETTINGS, expect, pick_menu_item
from xsession import Failure, run_on_display, scenario_main, wait_until

MOVES = ("1. e4 {The king's pawn} e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5\n"
         "7. Bb3 d6 8. c3 O-O 9. h3 Nb8 10. d4 Nbd7 (10... exd4 11. cxd4) 11. c4 c6 *\n\n")
# The game sought, far into the file.
SOUGHT_AT = 60000
SOUGHT_MOVES = ["d2d4", "g8f6", "c2c4", "e7e6", "b1c3", "f8b4"]
SOUGHT_FEN = "rnbqk2r/pppp1ppp/4pn2/8/1bPP4/2N5/PP2PPPP/R1BQKBNR w KQkq - 2 4"


def write_library(path, megabytes=40):
    with open(path, "w", newline="\n") as out:
        number = 0
        while out.tell() < megabytes << 20:
            chunk = []
            for _ in range(1000):
                number += 1
                white, moves = f"Player {number}", MOVES
                if number == SOUGHT_AT:
                    white, moves = "Zebrowski", "1. d4 Nf6 2. c4 e6 3. Nc3 Bb4 *\n\n"
                chunk.append(f'[Event "Big Open"]\n[Site "Hall"]\n[Date "2024.03.{number % 28 + 1:02d}"]\n'
                             f'[Round "{number % 9 + 1}"]\n[White "{white}"]\n[Black "Rival"]\n'
                             f'[Result "*"]\n\n{moves}')
            out.write("".join(chunk))
    return number


def window_name(program, window):
    # A window listed a moment ago may be gone (the open dialog closing, a progress dialog).
    try:
        return program.session.run("xdotool", "getwindowname", window).strip()
    except Failure:
        return ""


def open_and_pick_by_filter(program, path, typed, shot):
    """Opens a library through the open dialog, waits for its entries to be read (a progress
    dialog may come and go on a slow machine) and listed in the select dialog (screenshot
    `shot`), types `typed` into the filter box by its letter and opens the one entry left
    with Enter."""
    pick_menu_item(program, "f", "o")
    opened = program.wait_dialog("the open dialog")
    program.type(path)
    program.key("Return")
    select = wait_until(
        "the select dialog",
        lambda: next((w for w in program.windows()
                      if w != opened and window_name(program, w) == "Select Game"), None),
        timeout=60.0)
    program.screenshot(shot, select)
    program.key("alt+f")
    program.type(typed)
    program.key("Return")
    wait_until("the select dialog to close", lambda: select not in program.windows())


def open_and_filter(program, out):
    library = os.path.join(out, "biglibrary.pgn")
    games = write_library(library)
    expect(games > SOUGHT_AT, f"the library holds only {games} games")
    try:
        # The player's name typed into the filter opens the one game.
        open_and_pick_by_filter(program, library, "zebrow",
                                os.path.join(out, "biglibrary_listed.png"))
        state = program.wait_state("the game sought", lambda s: s.moves == SOUGHT_MOVES)
        expect(state.fen == SOUGHT_FEN, f"the board shows {state.fen}")
        program.screenshot(os.path.join(out, "biglibrary_opened.png"))
    finally:
        os.remove(library)


SCENARIOS = {f.__name__: f for f in (open_and_filter,)}


def play(args):
    run_on_display(args, SETTINGS, SCENARIOS[args.scenario], f"biglibrary_{args.scenario}",
                   out=os.path.abspath(args.out))


def main():
    return scenario_main(__doc__, SCENARIOS, play)


if __name__ == "__main__":
    sys.exit(main())
