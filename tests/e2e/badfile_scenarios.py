#!/usr/bin/env python3
"""End-to-end scenarios of bad game files: the real program under Xvfb opens a position that
cannot be played and a damaged file of the older byte-record format through the real open
dialog, and the user answers every box with Escape, as a user trying to get out does.

    badfile_scenarios.py NAME --program build/bin/velmor [--out FOLDER]

Exit status 0 when the scenario passed, 1 when it failed, 77 when no X server can run here.
"""

import os
import random
import sys
import tempfile
import time

from scenarios import GM_PLAY, PL_TWO_PLAYER, SETTINGS, expect, pick_menu_item, type_into_dialog
from xsession import Failure, run_on_display, scenario_main, wait_until


def open_file(program, path):
    """File, Open, the unsaved game let go with Return, the name typed into the dialog;
    returns the open dialog's window."""
    pick_menu_item(program, "f", "o")
    question = program.wait_dialog("the question about the unsaved game")
    program.key("Return")
    wait_until("the question to close", lambda: program.active_window() != question)
    dialog = program.wait_dialog("the open dialog")
    program.type(path)
    program.key("Return")
    return dialog


def boxes_until_quiet(program, dialog, quiet=1.5):
    """Waits for the open dialog to close, then answers each box that takes the focus with
    Escape and counts them, until the main window has held the focus with no other window of
    the program for `quiet` seconds."""
    wait_until("the open dialog to close", lambda: dialog not in program.windows())
    count, calm_since = 0, None
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        active = program.active_window()
        others = [w for w in program.windows() if w != program.window]
        if active and active != program.window and active in others:
            count += 1
            program.key("Escape")
            wait_until("the box to close", lambda: program.active_window() != active
                       or active not in program.windows())
            calm_since = None
        elif active == program.window and not others:
            calm_since = calm_since or time.monotonic()
            if time.monotonic() - calm_since >= quiet:
                return count
        else:
            calm_since = None
        time.sleep(0.05)
    raise Failure(f"the boxes did not stop; {count} answered")


def refused_and_damaged(program, out):
    folder = tempfile.mkdtemp(prefix="velmor-e2e-badfile-", dir=out)
    # 1. A game in progress.
    pick_menu_item(program, "p", "t")
    program.wait_state("two-player mode", lambda s: s.mode == (GM_PLAY, PL_TWO_PLAYER))
    type_into_dialog(program, "e4", "the Enter Move dialog")
    program.wait_state("e4", lambda s: s.moves == ["e2e4"])
    before = program.state()
    # 2. A position of three kings: one box, and the game stays as it was.
    kings = os.path.join(folder, "kings.fen")
    with open(kings, "w") as fen:
        fen.write("8/8/8/8/8/8/8/KkK5 w - - 0 1\n")
    answered = boxes_until_quiet(program, open_file(program, kings))
    expect(answered == 1, f"the refused position showed {answered} boxes")
    state = program.state()
    expect(state.moves == ["e2e4"] and state.fen == before.fen,
           f"the refused position changed the game:\n{state}")
    # 3. A megabyte of rubbish after the old header: the first bad record and the count.
    damaged = os.path.join(folder, "damaged.dat")
    rubbish = random.Random(3)
    with open(damaged, "wb") as data:
        data.write(b"Borland Pascal Chess saved game" + b" " * 11)
        data.write(bytes(rubbish.randrange(256) for _ in range(1 << 20)))
    answered = boxes_until_quiet(program, open_file(program, damaged))
    expect(answered == 2, f"the damaged file showed {answered} boxes")
    program.wait_state("the damaged file's game", lambda s: s.moves == [])
    program.screenshot(os.path.join(out, "badfile_after_damaged.png"))


SCENARIOS = {f.__name__: f for f in (refused_and_damaged,)}


def play(args):
    run_on_display(args, SETTINGS, SCENARIOS[args.scenario], args.scenario, out=os.path.abspath(args.out))


def main():
    return scenario_main(__doc__, SCENARIOS, play)


if __name__ == "__main__":
    sys.exit(main())
