#!/usr/bin/env python3
"""End-to-end scenarios of where the program's other windows open: an error box and the
help window come up over the main window wherever it stands, and Escape closes the help
window.

    placement_scenarios.py NAME --program build/bin/velmor [--out FOLDER]

Exit status 0 when the scenario passed, 1 when it failed, 77 when no X server can run here.
"""

import sys

from scenarios import SETTINGS, expect, type_into_dialog
from xsession import run_on_display, scenario_main, wait_until


def geometry(program, window):
    """(x, y, width, height) of a window on the screen, as the X server has it."""
    shell = program.session.run("xdotool", "getwindowgeometry", "--shell", window)
    values = dict(line.split("=", 1) for line in shell.split())
    return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))


def expect_over(program, window, what):
    """The window is centred over the main window and lies within it, give or take the
    window frames."""
    mx, my, mw, mh = geometry(program, program.window)
    x, y, w, h = geometry(program, window)
    slack = 40
    inside = (mx - slack <= x and my - slack <= y and x + w <= mx + mw + slack and
              y + h <= my + mh + slack)
    centre = (x + w / 2 - (mx + mw / 2), y + h / 2 - (my + mh / 2))
    near = abs(centre[0]) <= mw / 4 and abs(centre[1]) <= mh / 4
    expect(inside and near, f"{what} at {(x, y, w, h)}, the main window at {(mx, my, mw, mh)}")


def move_main_window(program):
    # Away from the corner the window manager puts it in, and off the screen's centre.
    program.session.run("xdotool", "windowmove", program.window, "520", "380")
    wait_until("the main window to move",
               lambda: geometry(program, program.window)[:2] != (0, 0) and
               abs(geometry(program, program.window)[0] - 520) < 40)


def error_box(program, out):
    move_main_window(program)
    # A move that cannot be played is told in a box over the window, not over the dialog
    # it was typed into nor in the middle of the screen.
    type_into_dialog(program, "e5", "the Enter Move dialog")
    box = program.wait_dialog("the error box")
    wait_until("the box to be placed", lambda: geometry(program, box)[2] > 50)
    program.screenshot(f"{out}/e2e_placement_error_box.png", box)
    expect_over(program, box, "the error box")
    program.key("Return")
    wait_until("the window to have the focus again",
               lambda: program.active_window() == program.window)


def help_window(program, out):
    move_main_window(program)
    program.key("F1")
    help_id = program.wait_dialog("the help window")
    title = program.session.run("xdotool", "getwindowname", help_id).strip()
    expect(title.count("Help") == 1, f"the help window is called {title!r}")
    expect_over(program, help_id, "the help window")
    program.key("Escape")
    wait_until("Escape to close the help window", lambda: help_id not in program.windows())
    wait_until("the window to have the focus again",
               lambda: program.active_window() == program.window)


SCENARIOS = {f.__name__: f for f in (error_box, help_window)}


def play(args):
    run_on_display(args, SETTINGS, SCENARIOS[args.scenario], args.scenario)


def main():
    return scenario_main(__doc__, SCENARIOS, play)


if __name__ == "__main__":
    sys.exit(main())
