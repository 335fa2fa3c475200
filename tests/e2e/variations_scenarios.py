#!/usr/bin/env python3
"""The moves list over a game with variations as a user meets it: under Xvfb and openbox the
program opens an annotated game, a real click on a move of a variation shows the position
before it (compared with the line replayed by velmor-cli play), a move dragged there starts
a new line that the list shows at once, and the game saved as PGN holds every line.

    variations_scenarios.py NAME --program build/bin/velmor [--out FOLDER]

Exit status 0 when the scenario passed, 1 when it failed, 77 when no X server can run here.
"""

import os
import subprocess
import sys
import tempfile

from scenarios import GM_PLAY, PL_TWO_PLAYER, SETTINGS, expect, pick_menu_item
from xsession import Failure, Program, XSession, run_on_display, scenario_main, wait_until

HERE = os.path.dirname(os.path.abspath(__file__))
GAME = os.path.join(HERE, "variations_game.pgn")
MAIN_LINE = ["e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6"]


def replayed_fen(program, moves):
    cli = os.path.join(os.path.dirname(os.path.abspath(program)), "velmor-cli")
    done = subprocess.run([cli, "play", *moves], capture_output=True, text=True, timeout=30)
    expect(done.returncode == 0, f"velmor-cli play failed: {done.stderr}")
    return done.stdout.splitlines()[-1]


def list_cells(state):
    """The moves list's visible cells: text to centre, and the selected cell's text."""
    cells, selected = {}, None
    for entry in state.lines.get("movelist", "").split("|"):
        words = entry.split()
        if len(words) < 3:
            continue
        text = " ".join(words[:-2])
        if text.startswith("*"):
            text = text[1:]
            selected = text
        cells[text] = (int(words[-2]), int(words[-1]))
    return cells, selected


def scroll_to(program, state, text):
    """The list scrolled with the mouse wheel until the cell shows; the state then."""
    for _ in range(12):
        cells, _ = list_cells(state)
        if text in cells:
            return state
        x, y = next(iter(cells.values()))
        program.session.run("xdotool", "mousemove", "--window", program.window, str(x), str(y))
        program.session.run("xdotool", "click", "--repeat", "3", "--delay", "50", "4")
        state = program.wait_state("the list scrolled", lambda s: list_cells(s)[0] != cells)
    expect(False, f"the moves list shows no {text!r}: {sorted(list_cells(state)[0])}")


def click_cell(program, state, text):
    state = scroll_to(program, state, text)
    x, y = list_cells(state)[0][text]
    program.session.run("xdotool", "mousemove", "--window", program.window, str(x), str(y))
    program.session.run("xdotool", "click", "1")


def click_play_and_save(program, out):
    # 1. The game opened, with its variations in the list beside the main line.
    state = program.wait_state("the opened game", lambda s: s.moves == MAIN_LINE)
    # A larger window gives the list more rows; the wheel brings in the rest.
    width, height = program.window_size()
    program.resize(width + 320, height + 240)
    state = program.wait_state("the larger window", lambda s: s.square > 40)
    # The list is short: the wheel brings each cell into view, the last rows first.
    for text in ("a7-a6", "Nb8-c6", "d7-d6)", "e4xd5)", "(d7-d5", "e5xf4", "(f2-f4!?",
                 "Ng1-f3!"):
        state = scroll_to(program, state, text)
    pick_menu_item(program, "p", "t")
    state = program.wait_state("two-player mode", lambda s: s.mode == (GM_PLAY, PL_TWO_PLAYER))
    # 2. A click on the variation's 3. Nf3: the position before it, on that line.
    click_cell(program, state, "Ng1-f3")
    state = program.wait_state("the variation shown", lambda s: s.numbers("ply") == [3])
    line = ["e2e4", "e7e5", "f2f4", "e5f4"]
    expect(state.moves[:4] == line, f"the line shown is {state.moves}")
    fen = replayed_fen(program.program, ["e4", "e5", "f4", "exf4"])
    expect(state.fen == fen, f"the click shows {state.fen}, the replay {fen}")
    expect(list_cells(state)[1] == "Ng1-f3", f"the selected cell is {list_cells(state)[1]!r}")
    # 3. Bc4 dragged there: a new line inside the variation, listed at once.
    program.drag("f1", "c4", state)
    state = program.wait_state("Bc4 played", lambda s: s.moves == line + ["f1c4"])
    cells, selected = list_cells(state)
    expect(selected == "(Bf1-c4)", f"the selected cell is {selected!r}")
    expect("(Bf1-c4)" in cells, f"the new line is not listed: {sorted(cells)}")
    expect(state.fen == replayed_fen(program.program, ["e4", "e5", "f4", "exf4", "Bc4"]),
           f"after Bc4 the board shows {state.fen}")
    program.wait_picture(os.path.join(out, "e2e_variations_new_line.png"), lambda image: None)
    # 4. Saved as PGN through the dialog: the main line with every variation, the new one too.
    folder = tempfile.mkdtemp(prefix="velmor-e2e-lines-", dir=out)
    saved = os.path.join(folder, "lines.pgn")
    pick_menu_item(program, "f", "a")
    program.wait_dialog("the save dialog")
    program.type(saved)
    program.key("Return")
    wait_until("the PGN file", lambda: os.path.exists(saved) and os.path.getsize(saved) > 0)
    with open(saved) as text:
        written = " ".join(text.read().split())
    expected = ("1. e4 e5 2. Nf3 $1 {the usual move} (2. f4 $5 exf4 (2... d5 3. exd5) "
                "3. Nf3 (3. Bc4) 3... d6) 2... Nc6 3. Bb5 a6")
    expect(expected in written, f"the saved file holds:\n{written}")


def screen_reader_hears_the_lines(program, reader, out):
    """The moves list read through AT-SPI: each move with its number, and the depth of the
    variation it stands in; comment rows say they are comments."""
    pyatspi = reader.pyatspi
    program.wait_state("the opened game", lambda s: s.moves == MAIN_LINE)
    app = reader.application(program.process.pid)
    moves = reader.wait("the moves list in the accessible tree",
                        lambda: reader.find(app, pyatspi.ROLE_TABLE, "Moves"))
    table = moves.queryTable()
    heard = {(row, column): table.getAccessibleAt(row, column).name
             for row, column in ((1, 1), (2, 0), (3, 1), (3, 2), (4, 2), (5, 1), (7, 2))}
    expected = {(1, 1): "2. Ng1-f3!", (2, 0): "Comment: the usual move",
                (3, 1): "Variation 1: 2. f2-f4!?", (3, 2): "Variation 1: 2... e5xf4",
                (4, 2): "Variation 2: 2... d7-d5", (5, 1): "Variation 2: 3. e4xd5",
                (7, 2): "2... Nb8-c6"}
    expect(heard == expected, f"the moves list reads {heard}")


SCENARIOS = {"click_play_and_save": (click_play_and_save, [GAME]),
             "screen_reader_hears_the_lines": (screen_reader_hears_the_lines, [GAME])}


def play(args):
    scenario, arguments = SCENARIOS[args.scenario]
    if scenario is screen_reader_hears_the_lines:
        from access_board import AccessibilityBus, Reader
        with XSession() as session, AccessibilityBus(session) as bus:
            reader = Reader(session.env, bus.address)
            with Program(session, args.program, SETTINGS, arguments=arguments) as program:
                try:
                    scenario(program, reader, args.out)
                except Failure:
                    print("program output:\n" + program.log_text())
                    raise
        return
    run_on_display(args, SETTINGS, scenario, f"variations_{args.scenario}", arguments=arguments)


def main():
    return scenario_main(__doc__, SCENARIOS, play)


if __name__ == "__main__":
    sys.exit(main())
