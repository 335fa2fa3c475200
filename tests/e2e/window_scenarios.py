#!/usr/bin/env python3
"""End-to-end scenarios of the main window's start-up and placement: a game file named
relative to the folder the program was started in, typing while a comment is shown, a window
dragged larger than the screen, a window started at a large scale factor, and window
positions from the settings file that lie off the screen. The real program under Xvfb and
openbox, driven with X key and mouse events.

    window_scenarios.py NAME --program build/bin/velmor [--out FOLDER]

Exit status 0 when the scenario passed, 1 when it failed, 77 when no X server can run here.
"""

import configparser
import os
import sys

from scenarios import SETTINGS, expect, type_into_dialog
from xsession import Failure, Program, XSession, scenario_main, show_failure, wait_until

COMMENT = "Both bishops aim at f7."
# Both bishops out, the last move commented; White to move, so d3 can be typed.
ANNOTATED = ('[Event "Annotated"]\n[White "W"]\n[Black "B"]\n[Result "*"]\n\n'
             "1. e4 e5 2. Bc4 Bc5 {" + COMMENT + "} *\n")
ANNOTATED_MOVES = ["e2e4", "e7e5", "f1c4", "f8c5"]


def with_keys(settings, **sections):
    """The shared settings with some keys added or replaced, section by section."""
    merged = {section: dict(keys) for section, keys in settings.items()}
    for section, keys in sections.items():
        merged.setdefault(section, {}).update(keys)
    return merged


def frame(program):
    """The main window's frame on the screen: left, top, right and bottom, the window
    manager's decorations included."""
    info = program.session.run("xwininfo", "-id", program.window)
    values = {}
    for line in info.splitlines():
        key, _, value = line.strip().partition(":")
        if key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
            values[key.split()[-1]] = int(value)
    extents = program.session.run("xprop", "-id", program.window, "_NET_FRAME_EXTENTS")
    left, right, top, bottom = ([int(v) for v in extents.split("=")[1].split(",")]
                                if "=" in extents else [0, 0, 0, 0])
    return (values["X"] - left, values["Y"] - top, values["X"] + values["Width"] + right,
            values["Y"] + values["Height"] + bottom)


def expect_on_screen(program, what):
    """Waits until the whole frame lies on the screen (the window manager places it a little
    after the program asked), and fails with the frame seen last."""
    width, height = program.session.size
    seen = []

    def inside():
        seen[:] = [frame(program)]
        left, top, right, bottom = seen[0]
        return left >= 0 and top >= 0 and right <= width and bottom <= height

    try:
        wait_until(what, inside, timeout=5)
    except Failure:
        raise Failure(f"{what}: the frame {seen[0]} passes the {width}x{height} screen") from None
    return seen[0]


def relative_file(program, out):
    # Started in the games folder with the file's bare name; the settings' folder is another.
    state = program.wait_state("the game of the file", lambda s: s.moves == ANNOTATED_MOVES)
    expect(len(program.windows()) == 1, "a message box came up beside the game")
    program.wait_picture(os.path.join(out, "e2e_window_relative_file.png"),
                         lambda image: None)
    expect(state.lines.get("comment") == COMMENT, f"the comment shown is {state.lines}")


def comment_focus(program, out):
    # The file opens at its end with the last move's comment in the box.
    program.wait_state("the commented game", lambda s: s.moves == ANNOTATED_MOVES
                       and "commentbox" in s.lines and s.lines.get("comment") == COMMENT)
    program.wait_picture(os.path.join(out, "e2e_window_comment_shown.png"), lambda image: None)
    # A move typed now goes to the board: the Enter Move dialog takes it, the comment stays;
    # the computer answers it, and Left takes both moves back.
    type_into_dialog(program, "d3", "the Enter Move dialog")
    state = program.wait_state("d3 and the answer", lambda s: len(s.moves) == 6)
    expect(state.moves[:5] == ANNOTATED_MOVES + ["d2d3"], f"the record is {state.moves}")
    program.key("Left")
    state = program.wait_state("the commented ply again", lambda s: s.numbers("ply") == [3])
    expect(state.lines.get("comment") == COMMENT,
           f"the comment became {state.lines.get('comment')!r}")
    # Clicked into, the box takes the typing, and the board no longer does.
    box = state.numbers("commentbox")
    expect(len(box) == 4, f"the comment box is not shown: {state}")
    x, y, w, h = box
    program.session.run("xdotool", "mousemove", "--window", program.window,
                        str(x + w - 4), str(y + h - 4), "click", "1")
    program.key("ctrl+End")
    program.type(" d3")
    state = program.wait_state("the typing in the box",
                               lambda s: s.lines.get("comment") == COMMENT + " d3")
    expect(len(program.windows()) == 1, "a dialog opened while typing into the comment")
    expect(state.numbers("ply") == [3], f"typing in the box moved the game to {state}")
    program.wait_picture(os.path.join(out, "e2e_window_comment_typed.png"), lambda image: None)


def dragged_large(program, out):
    # Much wider than tall, as on a wide screen: the squares follow the mean of both and the
    # window snaps to the board, which must not take it past the screen's bottom.
    width, height = program.session.size
    before = program.state()
    program.resize(width - 20, height - 100)
    state = program.wait_state("the squares to grow",
                               lambda s: s.square > before.square
                               and s.numbers("window") == program.window_size())
    expect_on_screen(program, "the window dragged large")
    state = program.wait_state("the layout to settle",
                               lambda s: s.numbers("window") == program.window_size())
    board, window = state.numbers("board"), state.numbers("window")
    expect(board[0] <= window[0] and board[1] <= window[1],
           f"the board panel {board} does not fit the window {window}")
    program.wait_picture(os.path.join(out, "e2e_window_dragged_large.png"), lambda image: None)


def scaled_start(program, out):
    # At twice the scale the window opens within the screen, its squares made smaller.
    expect_on_screen(program, "the window at scale factor 2")
    state = program.state()
    expect(state.square >= 20, f"squares of {state.square} pixels")
    program.wait_picture(os.path.join(out, "e2e_window_scaled_start.png"), lambda image: None)


def saved_off_screen(program, out):
    # Started at a position far left and above the screen: it opens on the screen, and the
    # place saved at exit is one on the screen.
    left, top, _, _ = expect_on_screen(program, "the window from a negative position")
    program.wait_picture(os.path.join(out, "e2e_window_saved_off_screen.png"),
                         lambda image: None)
    # Closed with the close button of the window manager's title bar (the rightmost, half
    # the title's height in from the frame's corner): Alt+F4 reaches the window manager only
    # while it holds its key bindings, and on a loaded machine it now and then lets the keys
    # through to the program instead, which leaves closing to the window manager.
    _, top, right, _ = frame(program)
    title = int(program.session.run("xprop", "-id", program.window,
                                     "_NET_FRAME_EXTENTS").split("=")[1].split(",")[2])
    program.session.run("xdotool", "mousemove", str(right - title // 2 - 1),
                        str(top + title // 2), "click", "1")
    wait_until("the program to close", lambda: program.process.poll() is not None)
    saved = configparser.ConfigParser()
    # The settings are saved in the user's folder; the file beside the program only seeded it.
    saved.read(os.path.join(program.folder, "config", "velmor", "Default.ini"))
    position = (saved.getint("Window", "Left"), saved.getint("Window", "Top"))
    expect(position[0] >= 0 and position[1] >= 0, f"the place saved at exit is {position}")


def saved_far_away(program, out):
    expect_on_screen(program, "the window from a huge position")
    program.wait_picture(os.path.join(out, "e2e_window_saved_far_away.png"), lambda image: None)


GAME_FILES = {"games/annotated.pgn": ANNOTATED}
SCENARIOS = {
    "relative_file": (relative_file, {
        "settings": with_keys(SETTINGS, Window={"Directory": "/"}),
        "arguments": ["annotated.pgn"], "files": GAME_FILES, "cwd": "games"}),
    "comment_focus": (comment_focus, {
        "settings": SETTINGS, "arguments": ["annotated.pgn"], "files": GAME_FILES,
        "cwd": "games"}),
    "dragged_large": (dragged_large, {"settings": SETTINGS, "screen": (1920, 1200)}),
    "scaled_start": (scaled_start, {
        "settings": with_keys(SETTINGS, Board={"SquareSize": 56}),
        "environment": {"QT_SCALE_FACTOR": "2"}, "screen": (1440, 900)}),
    "saved_off_screen": (saved_off_screen, {
        "settings": with_keys(SETTINGS, Window={"Left": -585, "Top": -300})}),
    "saved_far_away": (saved_far_away, {
        "settings": with_keys(SETTINGS, Window={"Left": 30000, "Top": 20000})}),
}


def play(args):
    scenario, options = SCENARIOS[args.scenario]
    options = dict(options)
    screen = options.pop("screen", (1280, 1024))
    settings = options.pop("settings")
    with XSession(*screen) as session, Program(session, args.program, settings,
                                               **options) as program:
        try:
            scenario(program, args.out)
        except Failure:
            show_failure(program, args.out, f"window_{args.scenario}")
            raise


def main():
    return scenario_main(__doc__, SCENARIOS, play)


if __name__ == "__main__":
    sys.exit(main())
