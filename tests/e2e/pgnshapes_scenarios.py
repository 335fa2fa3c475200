#!/usr/bin/env python3
"""End-to-end scenarios of PGN as other programs write it: the real program under Xvfb saves
a game under a name typed without an extension (Save As proposes PGN), then opens a puzzle
file whose positions give half-move counts their move numbers could not reach, and picks
the game whose move text starts at move 19 from the select dialog with the keys: it opens
whole, without a message box.

    pgnshapes_scenarios.py NAME --program build/bin/velmor [--out FOLDER]

Exit status 0 when the scenario passed, 1 when it failed, 77 when no X server can run here.
"""

import os
import sys
import tempfile
import time

from scenarios import GM_PLAY, PL_TWO_PLAYER, SETTINGS, expect, pick_menu_item, type_into_dialog
from xsession import run_on_display, scenario_main, wait_until

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "pgn")


def save_as_pgn_and_open_export(program, out):
    # 1. A move in two-player mode.
    pick_menu_item(program, "p", "t")
    program.wait_state("two-player mode", lambda s: s.mode == (GM_PLAY, PL_TWO_PLAYER))
    type_into_dialog(program, "e4", "the Enter Move dialog")
    program.wait_state("e4", lambda s: s.moves == ["e2e4"])
    # 2. Save As with a bare name: the proposed format gives it the PGN extension.
    folder = tempfile.mkdtemp(prefix="velmor-e2e-pgn-", dir=out)
    bare = os.path.join(folder, "first game")
    pick_menu_item(program, "f", "a")
    program.wait_dialog("the save dialog")
    program.type(bare)
    program.key("Return")
    saved = bare + ".PGN"
    wait_until("the PGN file", lambda: os.path.exists(saved) and os.path.getsize(saved) > 0)
    with open(saved) as text:
        written = text.read()
    expect(written.startswith("[Event ") and "\n1. e4 " in written,
           f"the saved file holds:\n{written}")
    # 3. The puzzles opened through the open dialog; the third is picked with the keys.
    pick_menu_item(program, "f", "o")
    opened = program.wait_dialog("the open dialog")
    program.type(os.path.abspath(os.path.join(FIXTURES, "puzzles.pgn")))
    program.key("Return")
    select = program.wait_dialog("the select dialog", other_than=opened)
    program.key("Down")
    program.key("Down")
    program.key("Return")
    wait_until("the select dialog to close", lambda: select not in program.windows())
    state = program.wait_state("the third game", lambda s: len(s.moves) == 4)
    expect(state.moves == ["d1d7", "g8f8", "d7c7", "f8g8"], f"opened {state.moves}")
    expect(state.fen == "6k1/2R2ppp/8/8/8/8/5PPP/6K1 w - - 8 3", f"at {state.fen}")
    # 4. No box followed: the main window keeps the focus alone.
    time.sleep(1.0)
    others = [w for w in program.windows() if w != program.window]
    expect(program.active_window() == program.window and not others,
           f"windows besides the main one: {others}")
    program.screenshot(os.path.join(out, "pgnshapes_puzzle_opened.png"))


SCENARIOS = {f.__name__: f for f in (save_as_pgn_and_open_export,)}


def play(args):
    run_on_display(args, SETTINGS, SCENARIOS[args.scenario], args.scenario, out=os.path.abspath(args.out))


def main():
    return scenario_main(__doc__, SCENARIOS, play)


if __name__ == "__main__":
    sys.exit(main())
