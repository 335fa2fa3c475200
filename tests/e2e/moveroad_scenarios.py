#!/usr/bin/env python3
"""End-to-end scenario of a comment typed between moves made with the mouse: the comment
written in the box after the computer's answer stays with that answer once the next move is
dragged, and comes back when the moves are taken back. The real program under Xvfb and
openbox, driven with X key and mouse events.

    moveroad_scenarios.py NAME --program build/bin/velmor [--out FOLDER]

Exit status 0 when the scenario passed, 1 when it failed, 77 when no X server can run here.
"""

import os
import sys

from scenarios import SETTINGS, expect
from xsession import run_on_display, scenario_main

COMMENT = "a quiet answer"


def comment_between_drags(program, out):
    # 1. e2-e4 dragged; the computer answers.
    state = program.wait_state("the board", lambda s: s.square > 0)
    program.drag("e2", "e4", state)
    state = program.wait_state("e4 and the answer", lambda s: len(s.moves) == 2)
    expect(state.moves[0] == "e2e4", f"the record is {state.moves}")
    answer = state.moves[1]
    # 2. The comment box, asked for with its key, takes the typing.
    program.key("alt+e")
    program.wait_state("the comment box", lambda s: "commentbox" in s.lines)
    program.type(COMMENT)
    program.wait_state("the typed comment", lambda s: s.lines.get("comment") == COMMENT)
    # 3. The next move dragged; the box empties for the new ply.
    program.drag("d2", "d4", state)
    state = program.wait_state("d4 and the answer", lambda s: len(s.moves) == 4)
    expect(state.moves[:3] == ["e2e4", answer, "d2d4"], f"the record is {state.moves}")
    expect(state.lines.get("comment", "") == "", f"the box still holds {state.lines}")
    program.wait_picture(os.path.join(out, "e2e_moveroad_after_drag.png"), lambda image: None)
    # 4. Taken back to the answer, the comment is there again.
    program.session.run("xdotool", "mousemove", "--window", program.window,
                        *[str(v) for v in state.centre("h4")], "click", "1")
    program.key("Left")
    state = program.wait_state("back at the answer", lambda s: s.numbers("ply") == [1])
    expect(state.lines.get("comment") == COMMENT,
           f"the answer's comment is {state.lines.get('comment')!r}")
    program.wait_picture(os.path.join(out, "e2e_moveroad_taken_back.png"), lambda image: None)


SCENARIOS = {"comment_between_drags": (comment_between_drags, {"settings": SETTINGS})}


def play(args):
    scenario, options = SCENARIOS[args.scenario]
    options = dict(options)
    settings = options.pop("settings")
    run_on_display(args, settings, scenario, f"moveroad_{args.scenario}", **options)


def main():
    return scenario_main(__doc__, SCENARIOS, play)


if __name__ == "__main__":
    sys.exit(main())
