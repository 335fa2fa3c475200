#!/usr/bin/env python3
"""The evaluation graph as a user meets it: under Xvfb and openbox the program opens a game
whose comments carry [%eval] commands, the graph appears under the moves list, and real
clicks on it (xdotool) show the positions clicked, compared with the game replayed by
velmor-cli play.

    evalgraph_scenarios.py NAME --program build/bin/velmor [--out FOLDER]

Exit status 0 when the scenario passed, 1 when it failed, 77 when no X server can run here.
"""

import os
import subprocess
import sys

from scenarios import SETTINGS, expect
from xsession import run_on_display, scenario_main

HERE = os.path.dirname(os.path.abspath(__file__))
GAME = os.path.join(HERE, "evalgraph_game.pgn")
MOVES = ["e4", "e5", "Nf3", "Nc6", "Bb5", "a6"]
MARK = (220, 0, 0)


def replayed_fen(program, count):
    cli = os.path.join(os.path.dirname(os.path.abspath(program)), "velmor-cli")
    done = subprocess.run([cli, "play", *MOVES[:count]], capture_output=True, text=True,
                          timeout=30)
    expect(done.returncode == 0, f"velmor-cli play failed: {done.stderr}")
    return done.stdout.splitlines()[-1]


def point_of_ply(graph, ply):
    """Where the graph draws the position after a ply: the frame's inside holds one interval
    per ply of the game, the start position at its left edge."""
    x, y, width, height = graph
    inside = width - 3
    return x + 1 + round((ply + 1) * inside / len(MOVES)), y + height // 2


def mark_column(image, graph):
    """The columns of the window picture where the graph's ply mark stands."""
    x, y, width, height = graph
    return [column for column in range(x, x + width)
            if image.pixel(column, y + height // 4)[:3] == MARK]


def click_the_graph(program, out):
    state = program.wait_state("the evaluated game and its graph",
                               lambda s: len(s.moves) == len(MOVES) and s.numbers("evalgraph"))
    graph = state.numbers("evalgraph")
    expect(len(graph) == 4 and graph[2] > 100 and graph[3] >= 32, f"the graph's place: {graph}")
    for ply in (2, -1, 4, 0):
        px, py = point_of_ply(graph, ply)
        program.session.run("xdotool", "mousemove", "--window", program.window, str(px), str(py))
        program.session.run("xdotool", "click", "1")
        state = program.wait_state(f"a click on ply {ply}", lambda s: s.numbers("ply") == [ply])
        fen = replayed_fen(program.program, ply + 1)
        expect(state.fen == fen, f"a click on ply {ply} shows {state.fen}, the replay {fen}")
        expect(state.moves and len(state.moves) == len(MOVES), "the click changed the record")
    # The mark stands where the last click was.
    image = program.screenshot(os.path.join(out, "e2e_evalgraph_click_the_graph.png"))
    columns = mark_column(image, graph)
    expected = point_of_ply(graph, 0)[0]
    expect(columns and min(abs(c - expected) for c in columns) <= 2,
           f"the mark stands at {columns}, the click was at {expected}")


SCENARIOS = {"click_the_graph": (click_the_graph, [GAME])}


def play(args):
    scenario, arguments = SCENARIOS[args.scenario]
    run_on_display(args, SETTINGS, scenario, f"evalgraph_{args.scenario}", arguments=arguments)


def main():
    return scenario_main(__doc__, SCENARIOS, play)


if __name__ == "__main__":
    sys.exit(main())
