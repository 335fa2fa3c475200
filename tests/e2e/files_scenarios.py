#!/usr/bin/env python3
"""End-to-end scenarios of game files: the real program under Xvfb saves a game through the
real file dialog and opens it again, the names typed as a user types them.

    files_scenarios.py NAME --program build/bin/velmor [--out FOLDER]

Exit status 0 when the scenario passed, 1 when it failed, 77 when no X server can run here.
"""

import os
import sys
import tempfile

from scenarios import GM_PLAY, PL_TWO_PLAYER, SETTINGS, expect, pick_menu_item, type_into_dialog
from xsession import run_on_display, scenario_main, wait_until


def save_and_open(program, out):
    # 1. Two moves in two-player mode, typed on the board.
    pick_menu_item(program, "p", "t")
    program.wait_state("two-player mode", lambda s: s.mode == (GM_PLAY, PL_TWO_PLAYER))
    type_into_dialog(program, "e4", "the Enter Move dialog")
    program.wait_state("e4", lambda s: s.moves == ["e2e4"])
    type_into_dialog(program, "e5", "the Enter Move dialog")
    program.wait_state("e5", lambda s: s.moves == ["e2e4", "e7e5"])
    # 2. Save As from the File menu; the file name typed into the save dialog.
    folder = tempfile.mkdtemp(prefix="velmor-e2e-files-", dir=out)
    path = os.path.join(folder, "two moves.pgn")
    pick_menu_item(program, "f", "a")
    program.wait_dialog("the save dialog")
    program.type(path)
    program.key("Return")
    wait_until("the game file", lambda: os.path.exists(path) and os.path.getsize(path) > 0)
    with open(path) as saved:
        text = saved.read()
    expect("1. e4 e5" in text, f"the saved file holds:\n{text}")
    # 3. New, then Open with the name typed into the open dialog.
    program.key("ctrl+n")
    program.wait_state("a new game", lambda s: s.moves == [])
    pick_menu_item(program, "f", "o")
    program.wait_dialog("the open dialog")
    program.type(path)
    program.key("Return")
    state = program.wait_state("the game opened", lambda s: len(s.moves) == 2)
    expect(state.moves == ["e2e4", "e7e5"], f"opened {path} and got {state.moves}")


SCENARIOS = {f.__name__: f for f in (save_and_open,)}


def play(args):
    run_on_display(args, SETTINGS, SCENARIOS[args.scenario], args.scenario, out=os.path.abspath(args.out))


def main():
    return scenario_main(__doc__, SCENARIOS, play)


if __name__ == "__main__":
    sys.exit(main())
