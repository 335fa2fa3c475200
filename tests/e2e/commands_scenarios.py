#!/usr/bin/env python3
"""End-to-end scenarios of the window's commands: the menus opened by keyboard hold their
items, and F1 brings up the help window.

    commands_scenarios.py NAME --program build/bin/velmor [--out FOLDER]

Exit status 0 when the scenario passed, 1 when it failed, 77 when no X server can run here.
"""

import sys

from scenarios import SETTINGS, expect, type_into_dialog
from xsession import run_on_display, scenario_main, wait_until

# What each menu must hold, in order, as its Alt key opens it.
MENUS = {
    "f": ("FileMenu1", ["FileNew1", "FileOpen1", "FileReopen1", "FileSave1", "FileSaveAs1",
                        "PrintMoves1", "BoardPrint1", "PrintSetup1", "N1", "FileExit1"]),
    "p": ("PlayMenu1", ["BoardSetup1", "Clear1", "EnterPosition1", "SetBoardState1", "Opening1",
                        "N2", "AutoPlay1", "PlayWhite1", "PlayBlack1", "TwoPlayer1", "Analyse1",
                        "N5", "Rotate1", "Speak1", "CopyGame1", "PasteGame1", "Variation1",
                        "Freeze1", "GameInfo1", "Options1"]),
    "m": ("MoveMenu1", ["Undo1", "Redo1", "UndoAll1", "RedoAll1", "N4", "Hint1", "EnterMove1",
                        "ComputerMove1", "Stop1", "Replay1", "Resign1", "OfferDraw1",
                        "Comment1"]),
    "h": ("HelpMenu1", ["HelpHelp1", "HelpUsing1", "HelpIndex1", "SearchHelpfor1", "N3",
                        "BeginnersInfo1", "Rules1", "TipoftheDay1", "VelmorWebSite1",
                        "HelpAbout1"]),
}


def contains_in_order(items, wanted):
    """Whether every wanted item is there, in the wanted order (others may come between)."""
    position = 0
    for item in items:
        if position < len(wanted) and item == wanted[position]:
            position += 1
    return position == len(wanted)


def menus_by_keyboard(program, out):
    for letter, (name, items) in MENUS.items():
        program.key("alt+" + letter)
        state = program.wait_state(f"{name} to open",
                                   lambda s, name=name: s.words("menu")[:1] == [name])
        shown = state.words("menu")[1:]
        expect(contains_in_order(shown, items), f"{name} holds {shown}, not {items}")
        program.key("Escape")
        program.wait_state(f"{name} to close", lambda s: not s.words("menu"))


def help_on_f1(program, out):
    program.key("F1")
    state = program.wait_state("the help window", lambda s: s.words("help"))
    topic = int(state.words("help")[0])
    expect(topic > 0, f"F1 showed no help page (topic {topic})")


def options_dialog(program, out):
    # Alt+O opens the options dialog over the window; Escape closes it and the window goes on.
    program.key("alt+o")
    dialog = program.wait_dialog("the options dialog")
    title = program.session.run("xdotool", "getwindowname", dialog).strip()
    expect(title == "Options", f"Alt+O opened {title!r}")
    wait_until("the dialog to be painted", lambda: max(
        program.screenshot(f"{out}/e2e_commands_options_dialog.png", dialog).pixel(20, 20)) > 0)
    program.key("Escape")
    wait_until("the window to have the focus again",
               lambda: program.active_window() == program.window)
    type_into_dialog(program, "e4", "the Enter Move dialog")
    program.wait_state("e4 played after the dialog", lambda s: s.moves[:1] == ["e2e4"])


def spoken_move(program, out):
    # With every sound on, a move typed on the window is said in the male voice. Two players,
    # so that no reply is said over it before it is read back.
    program.key("alt+t")
    program.wait_state("two-player mode", lambda s: s.mode and s.mode[1] == 4)
    type_into_dialog(program, "Nf3", "the Enter Move dialog")
    words = ["White", "Knight", "On", "g", "1", "To", "f", "3"]
    wanted = [f"M{word}.wav" for word in words]
    state = program.wait_state("the move to be spoken", lambda s: s.words("spoken"))
    expect(state.words("spoken") == wanted, f"Nf3 was spoken as {state.words('spoken')}")


SCENARIOS = {f.__name__: f for f in (menus_by_keyboard, help_on_f1, options_dialog,
                                      spoken_move)}
# The scenarios that need more than the shared settings.
AUDIO = {"Options": dict(SETTINGS["Options"], AudioType=3, WhiteVoice=0)}


def play(args):
    settings = dict(SETTINGS, **AUDIO) if args.scenario == "spoken_move" else SETTINGS
    run_on_display(args, settings, SCENARIOS[args.scenario], args.scenario)


def main():
    return scenario_main(__doc__, SCENARIOS, play)


if __name__ == "__main__":
    sys.exit(main())
