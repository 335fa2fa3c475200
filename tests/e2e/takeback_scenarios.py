#!/usr/bin/env python3
"""Taking captures back as a user does: under Xvfb and openbox a two-player game with
captures is typed in, walked back and forward with real key presses, and after every key the
board a screen reader reads (the AT-SPI cells of the board's table) and the program's state
dump are compared with the game replayed from the start by velmor-cli play.

    takeback_scenarios.py NAME --program build/bin/velmor [--out FOLDER]

Exit status 0 when the scenario passed, 1 when it failed, 77 when no X server, no D-Bus
session, no AT-SPI bus or no pyatspi is to be had here (ctest reports that as skipped).
"""

import os
import subprocess
import sys

from access_board import AccessibilityBus, Reader, cell, expect
from scenarios import GM_PLAY, PL_TWO_PLAYER, pick_menu_item, type_into_dialog
from xsession import Failure, Program, XSession, scenario_main, show_failure

# No sound, tips or clocks; no keyboard move cursor, so the arrow keys walk the game.
SETTINGS = {
    "Options": {"AudioType": 0, "TimeLimitType": 0, "SearchDepth": 1, "AllowThinkAhead": "N"},
    "Board": {"Texture": 0, "MoveMarker": "N", "MoveCursor": "N", "SquareSize": 40},
    "Tips": {"ShowTips": "N"},
}

PIECES = {"k": "King", "q": "Queen", "r": "Rook", "b": "Bishop", "n": "Knight", "p": "Pawn"}
SQUARES = [f + r for r in "87654321" for f in "abcdefgh"]


def replayed_fens(program, moves):
    """The FEN after each prefix of the moves (entry 0: the start), from velmor-cli play."""
    cli = os.path.join(os.path.dirname(os.path.abspath(program)), "velmor-cli")
    fens = []
    for count in range(len(moves) + 1):
        done = subprocess.run([cli, "play", *moves[:count]], capture_output=True, text=True,
                              timeout=30)
        expect(done.returncode == 0, f"velmor-cli play {moves[:count]} failed: {done.stderr}")
        fens.append(done.stdout.splitlines()[-1])
    return fens


def cell_names(fen):
    """What each square of a FEN's board reads as: "e4, White Pawn", "e4, empty"."""
    names = {}
    for rank, row in zip("87654321", fen.split()[0].split("/")):
        file = 0
        for letter in row:
            if letter.isdigit():
                for _ in range(int(letter)):
                    square = "abcdefgh"[file] + rank
                    names[square] = f"{square}, empty"
                    file += 1
            else:
                square = "abcdefgh"[file] + rank
                colour = "White" if letter.isupper() else "Black"
                names[square] = f"{square}, {colour} {PIECES[letter.lower()]}"
                file += 1
    return names


def expect_replayed(program, reader, table, fens, ply, what):
    """The dump stands at ply with the replayed FEN, and every cell reads as that board."""
    fen = fens[ply + 1]
    state = program.wait_state(f"{what} to reach ply {ply}", lambda s: s.numbers("ply") == [ply])
    expect(state.fen == fen, f"after {what} the program has {state.fen}, the replay {fen}")
    wanted = cell_names(fen)

    def differences():
        return [(square, cell(table, square).name, wanted[square]) for square in SQUARES
                if cell(table, square).name != wanted[square]]

    try:
        reader.wait(f"the board to read as the replay after {what}", lambda: not differences())
    except Failure:
        raise Failure(f"after {what} the board reads differently from the replay {fen}: "
                      + "; ".join(f"{s} reads {seen!r}, not {want!r}"
                                  for s, seen, want in differences())) from None


def capture_taken_back(program, reader, out):
    pyatspi = reader.pyatspi
    moves = ["e4", "d5", "exd5", "Qxd5"]
    fens = replayed_fens(program.program, moves)
    app = reader.application(program.process.pid)
    board = reader.wait("the board in the accessible tree",
                        lambda: reader.find(app, pyatspi.ROLE_TABLE, "Chess board"))
    table = board.queryTable()
    # 1. Two players, the moves typed on the window as a user types them.
    pick_menu_item(program, "p", "t")
    program.wait_state("two-player mode", lambda s: s.mode == (GM_PLAY, PL_TWO_PLAYER))
    for count, move in enumerate(moves, 1):
        type_into_dialog(program, move, f"the Enter Move dialog for {move}")
        program.wait_state(f"{move} to be played", lambda s: len(s.moves) == count)
    expect_replayed(program, reader, table, fens, 3, "the typed moves")
    # 2. Back and forward with the keys: one ply, two plies, the whole game.
    steps = [("Left", 2), ("Left", 1), ("Right", 2), ("Right", 3), ("Up", 1), ("Down", 3),
             ("Home", -1), ("End", 3), ("Left", 2)]
    for key, ply in steps:
        program.key(key)
        expect_replayed(program, reader, table, fens, ply, key)
    # Qxd5 taken back: White's pawn stands on d5 again and the queen on d8, as the eye sees it.
    program.screenshot(os.path.join(out, "e2e_takeback_capture_taken_back.png"))
    program.key("Right")
    expect_replayed(program, reader, table, fens, 3, "Right again")


SCENARIOS = {f.__name__: f for f in (capture_taken_back,)}


def play(args):
    with XSession() as session, AccessibilityBus(session) as bus:
        reader = Reader(session.env, bus.address)
        with Program(session, args.program, SETTINGS) as program:
            try:
                SCENARIOS[args.scenario](program, reader, args.out)
            except Failure:
                show_failure(program, args.out, f"takeback_{args.scenario}")
                raise


def main():
    return scenario_main(__doc__, SCENARIOS, play,
                         "no screen-reader session for the end-to-end test")


if __name__ == "__main__":
    sys.exit(main())
