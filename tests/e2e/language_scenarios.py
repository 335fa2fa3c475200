#!/usr/bin/env python3
"""End-to-end scenarios of the window in the user's language and of the keys a desktop user
tries first: in German and French the Alt keys of the commands act (no menu title takes them)
and each menu opens on its own letter; in English Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z and Ctrl+Q act.

    language_scenarios.py NAME --program build/bin/velmor [--out FOLDER]

Exit status 0 when the scenario passed, 1 when it failed, 77 when no X server can run here.
"""

import sys

from scenarios import GM_PLAY, PL_TWO_PLAYER, SETTINGS, expect, type_into_dialog
from xsession import run_on_display, scenario_main, wait_until

# The menus' own letters in each language, by component name.
MENU_LETTERS = {
    "German": {"p": "FileMenu1", "m": "PlayMenu1", "f": "MoveMenu1", "h": "HelpMenu1"},
    "French": {"f": "FileMenu1", "j": "PlayMenu1", "p": "MoveMenu1", "m": "HelpMenu1"},
}


def ply(state):
    return state.numbers("ply")[0]


def two_moves_by_keys(program):
    """Two Player by its Alt key, then 1. e4 e5 typed on the board."""
    program.key("alt+t")
    program.wait_state("two-player mode", lambda s: s.mode == (GM_PLAY, PL_TWO_PLAYER))
    for move, plies in (("e4", 1), ("e5", 2)):
        type_into_dialog(program, move, "the Enter Move dialog")
        program.wait_state(f"{move} played", lambda s, n=plies: len(s.moves) == n)


def alt_keys_act(program, language):
    # 1. The menus open on their letters.
    for letter, name in MENU_LETTERS[language].items():
        program.key("alt+" + letter)
        program.wait_state(f"Alt+{letter} to open {name}",
                           lambda s, name=name: s.words("menu")[:1] == [name])
        program.key("Escape")
        program.wait_state(f"{name} to close", lambda s: not s.words("menu"))
    # 2. The commands' Alt keys that a menu title used to take: Undo All (D), Redo All (L),
    #    Computer Move (C), Freeze (Z) and Stop (S).
    two_moves_by_keys(program)
    program.key("alt+d")
    program.wait_state("Alt+D to take back every move", lambda s: ply(s) == -1)
    program.key("alt+l")
    program.wait_state("Alt+L to redo every move", lambda s: ply(s) == 1)
    program.key("alt+c")
    program.wait_state("Alt+C to make the computer's move", lambda s: len(s.moves) == 3)
    program.key("alt+s")
    program.key("alt+u")
    program.wait_state("Alt+U to take the computer's move back", lambda s: ply(s) == 1)


def german_alt_keys(program, out):
    alt_keys_act(program, "German")


def french_alt_keys(program, out):
    alt_keys_act(program, "French")


def desktop_keys(program, out):
    two_moves_by_keys(program)
    program.key("ctrl+z")
    program.wait_state("Ctrl+Z to take back a move", lambda s: ply(s) == 0)
    program.key("ctrl+z")
    program.wait_state("Ctrl+Z to take back another", lambda s: ply(s) == -1)
    program.key("ctrl+y")
    program.wait_state("Ctrl+Y to redo a move", lambda s: ply(s) == 0)
    program.key("ctrl+shift+z")
    program.wait_state("Ctrl+Shift+Z to redo a move", lambda s: ply(s) == 1)
    # Ctrl+Q closes the window; a game of moves asks first, and Return answers OK.
    program.key("ctrl+q")
    program.wait_dialog("the question before closing")
    program.key("Return")
    wait_until("the program to end", lambda: program.process.poll() is not None)


SCENARIOS = {f.__name__: f for f in (german_alt_keys, french_alt_keys, desktop_keys)}
LANGUAGES = {"german_alt_keys": "German", "french_alt_keys": "French"}


def play(args):
    settings = dict(SETTINGS, Text={"Language": LANGUAGES.get(args.scenario, "English")})
    run_on_display(args, settings, SCENARIOS[args.scenario], args.scenario)


def main():
    return scenario_main(__doc__, SCENARIOS, play)


if __name__ == "__main__":
    sys.exit(main())
