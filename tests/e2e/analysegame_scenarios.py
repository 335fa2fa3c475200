#!/usr/bin/env python3
"""Analyse Game as a user meets it: under Xvfb and openbox the program opens a game without
evaluations, Analyse Game is chosen from the Play menu by keys, the built-in engine evaluates
every position behind a progress bar, the graph appears, and a real click on it (xdotool)
shows the position clicked, with its evaluation in the comment box; the position is compared
with the game replayed by velmor-cli play.

    analysegame_scenarios.py NAME --program build/bin/velmor [--out FOLDER]

Exit status 0 when the scenario passed, 1 when it failed, 77 when no X server can run here.
"""

import copy
import os
import subprocess
import sys

from scenarios import SETTINGS, expect, pick_menu_item
from xsession import run_on_display, scenario_main

HERE = os.path.dirname(os.path.abspath(__file__))
GAME = os.path.join(HERE, "analysegame_game.pgn")
MOVES = ["e4", "e5", "Qh5", "Nc6", "Bc4", "Nf6", "Qf3"]
# A short budget a position keeps the run quick; the comment box shows the evaluations.
ANALYSIS_SETTINGS = copy.deepcopy(SETTINGS)
ANALYSIS_SETTINGS["Analysis"] = {"MoveMs": 150}
ANALYSIS_SETTINGS["Board"]["ShowComment"] = "Y"


def replayed_fen(program, count):
    cli = os.path.join(os.path.dirname(os.path.abspath(program)), "velmor-cli")
    done = subprocess.run([cli, "play", *MOVES[:count]], capture_output=True, text=True,
                          timeout=30)
    expect(done.returncode == 0, f"velmor-cli play failed: {done.stderr}")
    return done.stdout.splitlines()[-1]


def point_of_ply(graph, ply):
    """Where the graph draws the position after a ply (the start at its left edge)."""
    x, y, width, height = graph
    inside = width - 3
    return x + 1 + round((ply + 1) * inside / len(MOVES)), y + height // 2


def analyse_and_click(program, out):
    state = program.wait_state("the game opened", lambda s: len(s.moves) == len(MOVES))
    expect(not state.numbers("evalgraph"), "a game without evaluations shows no graph")
    pick_menu_item(program, "p", "m")
    state = program.wait_state("the analysis to end and the graph to show",
                               lambda s: len(s.numbers("evalgraph")) == 4, timeout=60)
    program.screenshot(os.path.join(out, "e2e_analysegame_analysed.png"))
    graph = state.numbers("evalgraph")
    # 3...Nf6 lets White mate at once: the click on it shows that position and its mate.
    px, py = point_of_ply(graph, 5)
    program.session.run("xdotool", "mousemove", "--window", program.window, str(px), str(py))
    program.session.run("xdotool", "click", "1")
    state = program.wait_state("the click on 3...Nf6", lambda s: s.numbers("ply") == [5])
    fen = replayed_fen(program.program, 6)
    expect(state.fen == fen, f"the click shows {state.fen}, the replay {fen}")
    expect(len(state.moves) == len(MOVES), "the click changed the moves")
    comment = state.lines.get("comment", "")
    expect("[%eval #1]" in comment, f"the comment of 3...Nf6 is {comment!r}")
    program.screenshot(os.path.join(out, "e2e_analysegame_clicked.png"))


SCENARIOS = {"analyse_and_click": (analyse_and_click, [GAME])}


def play(args):
    scenario, arguments = SCENARIOS[args.scenario]
    run_on_display(args, ANALYSIS_SETTINGS, scenario, f"analysegame_{args.scenario}",
                   arguments=arguments)


def main():
    return scenario_main(__doc__, SCENARIOS, play)


if __name__ == "__main__":
    sys.exit(main())
