#!/usr/bin/env python3
"""End-to-end scenarios: the real program under Xvfb and openbox, driven with real X key and
mouse events, its game read back from its state dump and its board from screenshots.

    scenarios.py NAME --program build/bin/velmor [--out FOLDER]

Exit status 0 when the scenario passed, 1 when it failed, 77 when no X server can run here
(ctest reports that as skipped). Screenshots go to FOLDER.
"""

import os
import sys

from xsession import Failure, run_on_display, scenario_main, wait_until

LIGHT, DARK = (240, 220, 160), (40, 110, 60)

# Plain square colours without a texture, so a square's pixels tell whether a piece stands
# on it; no marker arrow or hints over the squares; no sound, tips or clocks; the squares
# follow the window's size; a shallow engine for the one scenario in which it answers.
SETTINGS = {
    "Options": {"AudioType": 0, "TimeLimitType": 0, "SearchDepth": 1, "AllowThinkAhead": "N"},
    "Board": {"Texture": 0, "MoveMarker": "N", "SquareHints": "N", "PieceHints": "N",
              "ShowAttacks": "N", "ShowJeopardies": "N", "DragPieces": "Y",
              "ScaleSquares": "Y", "SquareSize": 40, "WhiteColor": "%d,%d,%d" % LIGHT,
              "BlackColor": "%d,%d,%d" % DARK},
    "Tips": {"ShowTips": "N"},
}

GM_SETUP, GM_PLAY, PL_TWO_PLAYER = 3, 6, 4


def expect(condition, message):
    if not condition:
        raise Failure(message)


def square_colour(name):
    file, rank = ord(name[0]) - ord("a") + 1, int(name[1])
    return LIGHT if (file + rank) % 2 else DARK


def covered(image, state, name):
    """The share of the middle of a square that is not the square's own colour."""
    (cx, cy), half = state.centre(name), state.square // 4
    colour = square_colour(name)
    expect(half <= cx < image.width - half and half <= cy < image.height - half,
           f"{name} at {(cx, cy)} lies outside the window's picture")
    pixels = [image.pixel(x, y) for y in range(cy - half, cy + half)
              for x in range(cx - half, cx + half)]
    other = [p for p in pixels if max(abs(a - b) for a, b in zip(p, colour)) > 8]
    return len(other) / len(pixels)


def expect_board(image, state, empty, occupied):
    for name in empty:
        share = covered(image, state, name)
        expect(share < 0.02, f"{name} should look empty; {share:.0%} of it is not square colour")
    for name in occupied:
        share = covered(image, state, name)
        expect(share > 0.1, f"{name} should show a piece; only {share:.0%} is drawn over")


def pick_menu_item(program, menu_letter, item_letter):
    """Alt and the menu's letter, then the item's letter, as a user does without a mouse."""
    before = len(program.windows())
    program.key("alt+" + menu_letter)
    wait_until(f"the menu of Alt+{menu_letter} to open", lambda: len(program.windows()) > before)
    program.key(item_letter)


def type_into_dialog(program, text, what):
    """The first character typed on the main window opens a dialog; the rest are typed once
    it has the focus, as a user who waits to see it appear does (typing straight on is the
    typing scenarios' part)."""
    program.type(text[0])
    program.wait_dialog(what)
    program.type(text[1:])
    program.key("Return")


def typed_move(program, out):
    # N, f and 3 typed on the board: the first key opens the Enter Move dialog and stays.
    type_into_dialog(program, "Nf3", "the Enter Move dialog")
    state = program.wait_state("a move to be played", lambda s: s.moves)
    expect(state.moves[0] == "g1f3", f"Nf3 typed on the window played {state.moves[0]}")


def typed_position(program, out):
    # In set-up a typed character opens the Enter Position dialog instead; again it stays.
    pick_menu_item(program, "p", "s")
    program.wait_state("board set-up mode", lambda s: s.mode and s.mode[0] == GM_SETUP)
    fen = "4k3/8/8/8/8/8/8/4K2R w K - 0 1"
    type_into_dialog(program, fen, "the Enter Position dialog")
    state = program.wait_state("the typed position", lambda s: s.mode[0] != GM_SETUP)
    expect(state.fen == fen, f"typed {fen} and got {state.fen}")


def menu_and_drag(program, out):
    # Two Player from the Play menu by keyboard, then both sides' moves dragged with the mouse.
    pick_menu_item(program, "p", "t")
    state = program.wait_state("two-player mode", lambda s: s.mode == (GM_PLAY, PL_TWO_PLAYER))
    program.drag("e2", "e4", state)
    program.wait_state("e2-e4", lambda s: s.moves == ["e2e4"])
    program.drag("e7", "e5", state)
    state = program.wait_state("e7-e5", lambda s: len(s.moves) == 2)
    expect(state.moves == ["e2e4", "e7e5"], f"dragged e2e4 e7e5 and got {state.moves}")
    expect(state.fen == "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2",
           f"after e4 e5 the position is {state.fen}")
    program.wait_picture(os.path.join(out, "e2e_menu_and_drag.png"),
                         lambda image: expect_board(image, state, empty=["e2", "e7", "d4"],
                                                    occupied=["e4", "e5", "d2"]))


def resize(program, out):
    # A larger window gives larger squares; the board is laid out and drawn again to fit.
    before = program.state()
    width, height = before.numbers("window")
    program.resize(width + 320, height + 240)
    # Settled once the window the program lays out is the one the X server shows.
    state = program.wait_state("the squares to grow",
                               lambda s: s.square > before.square
                               and s.numbers("window") == program.window_size())
    board, window = state.numbers("board"), state.numbers("window")
    expect(board[0] > before.numbers("board")[0], f"the board panel stayed {board}")
    expect(board[0] <= window[0] and board[1] <= window[1],
           f"the board panel {board} does not fit the window {window}")
    (ax, ay), (hx, hy) = state.centre("a1"), state.centre("h8")
    expect((hx - ax, ay - hy) == (7 * state.square, 7 * state.square),
           f"squares of {state.square} pixels but a1 at {(ax, ay)} and h8 at {(hx, hy)}")
    empty = [f + r for f in "abcdefgh" for r in "3456"]
    program.wait_picture(os.path.join(out, "e2e_resize.png"),
                         lambda image: expect_board(image, state, empty=empty,
                                                    occupied=["a1", "h8", "e2", "e7"]))


SCENARIOS = {f.__name__: f for f in (typed_move, typed_position, menu_and_drag, resize)}


def play(args):
    run_on_display(args, SETTINGS, SCENARIOS[args.scenario], args.scenario)


def main():
    return scenario_main(__doc__, SCENARIOS, play)


if __name__ == "__main__":
    sys.exit(main())
