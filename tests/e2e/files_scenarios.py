#!/usr/bin/env python3
"""End-to-end scenarios of game files: the real program under Xvfb saves a game through the
real file dialog and opens it again, the names typed as a user types them.

    files_scenarios.py NAME --program build/bin/velmor [--out FOLDER]

Exit status 0 when the scenario passed, 1 when it failed, 77 when no X server can run here.
"""

import argparse
import os
import sys
import tempfile

from scenarios import GM_PLAY, PL_TWO_PLAYER, SETTINGS, expect, pick_menu_item, type_into_dialog
from xsession import Failure, Program, Skip, XSession, wait_until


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


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    parser.add_argument("--program", required=True)
    parser.add_argument("--out", default=".")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    try:
        with XSession() as session, Program(session, args.program, SETTINGS) as program:
            try:
                SCENARIOS[args.scenario](program, os.path.abspath(args.out))
            except Failure:
                picture = os.path.join(args.out, f"e2e_{args.scenario}_failed.png")
                try:
                    program.screenshot(picture)
                    print(f"screenshot of the failure: {picture}")
                except OSError as error:
                    print(f"no screenshot of the failure: {error}")
                print("program output:\n" + program.log_text())
                raise
    except Skip as skip:
        print(f"SKIP: no X display for the end-to-end test ({skip})")
        return 77
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    print(f"PASS: {args.scenario}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
