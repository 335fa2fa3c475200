#!/usr/bin/env python3
"""The arrow keys inside the menus, as a user walks them without a mouse: under Xvfb and
openbox a menu opened with its Alt letter passes to the next menu with Left and Right, and the
game is not walked back or forward meanwhile.

    menukeys_scenarios.py NAME --program build/bin/velmor [--out FOLDER]

Exit status 0 when the scenario passed, 1 when it failed, 77 when no X server is to be had
here (ctest reports that as skipped).
"""

import sys

from scenarios import GM_PLAY, PL_TWO_PLAYER, expect, pick_menu_item, type_into_dialog
from xsession import run_on_display, scenario_main, wait_until

SETTINGS = {
    "Options": {"AudioType": 0, "TimeLimitType": 0, "SearchDepth": 1, "AllowThinkAhead": "N"},
    "Board": {"Texture": 0, "MoveMarker": "N", "MoveCursor": "N", "SquareSize": 40},
    "Tips": {"ShowTips": "N"},
}


def open_menu(program, letter):
    before = len(program.windows())
    program.key("alt+" + letter)
    wait_until(f"the menu of Alt+{letter} to open", lambda: len(program.windows()) > before)


def arrows_walk_the_menus(program, out):
    # 1. Two players and two moves, so that a stray Undo or New would show in the game.
    pick_menu_item(program, "p", "t")
    program.wait_state("two-player mode", lambda s: s.mode == (GM_PLAY, PL_TWO_PLAYER))
    for count, move in enumerate(["e4", "e5"], 1):
        type_into_dialog(program, move, f"the Enter Move dialog for {move}")
        program.wait_state(f"{move} to be played", lambda s: len(s.moves) == count)
    # 2. From Help leftwards over Move and Play to File, and out again: the game stays.
    open_menu(program, "h")
    for _ in range(3):
        program.key("Left")
    program.key("Escape", "Escape")
    state = program.wait_state("the menus to close", lambda s: s.numbers("ply") == [1])
    expect(len(state.moves) == 2, f"walking the menus changed the game: {state.moves}")
    # 3. From File rightwards over Play to Move, whose first item is Undo.
    open_menu(program, "f")
    program.key("Right", "Right", "Return")
    state = program.wait_state("Undo from the Move menu", lambda s: s.numbers("ply") != [1])
    expect(state.numbers("ply") == [0],
           f"Right, Right and Return from the File menu left the game at ply "
           f"{state.numbers('ply')}, not at Undo's ply 0")


SCENARIOS = {f.__name__: f for f in (arrows_walk_the_menus,)}


def play(args):
    run_on_display(args, SETTINGS, SCENARIOS[args.scenario], f"menukeys_{args.scenario}")


def main():
    return scenario_main(__doc__, SCENARIOS, play)


if __name__ == "__main__":
    sys.exit(main())
