#!/usr/bin/env python3
"""End-to-end scenarios of files dropped on the window: the real program under Xvfb takes a
game file from a drag of another X client, spoken in the drag-and-drop protocol of X.

    drop_scenarios.py NAME --program build/bin/velmor [--out FOLDER]

Exit status 0 when the scenario passed, 1 when it failed, 77 when no X server can run here or
the X library for python is missing.
"""

import os
import pathlib
import select
import sys
import tempfile
import time

from scenarios import SETTINGS, expect
from xsession import Failure, Skip, run_on_display, scenario_main, wait_until

try:
    from Xlib import X, display
    from Xlib.protocol import event
except ImportError:  # reported as skipped when a scenario starts
    display = None

# A game still in progress: a decided one would hold the drop open behind its box.
GAME = """[Event "Blitz"]
[White "Cole"]
[Black "Dane"]
[Result "*"]

1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 *
"""
MOVES = ["e2e4", "e7e5", "f1c4", "b8c6", "d1h5", "g8f6"]

# The drop is finished once the game is read; a quiet load reads it at once, where a replay
# would hold the finish back for its pauses.
DROP_SETTINGS = {**SETTINGS, "Board": {**SETTINGS["Board"], "OpenToEnd": "Y", "FastOpen": "Y"}}


def drop_files(display_name, target_id, paths, timeout=15.0):
    """Drags the files from a window of our own onto the middle of the target window and drops
    them there: enter, position, the target's status, drop, the file list handed over when the
    target asks for it, and the target's finish."""
    d = display.Display(display_name)
    try:
        atom = d.intern_atom
        root = d.screen().root
        source = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        target = d.create_resource_object("window", int(target_id))
        aware = target.get_full_property(atom("XdndAware"), X.AnyPropertyType)
        if aware is None:
            raise Failure("the main window takes no drops (no XdndAware)")
        version = min(5, aware.value[0])
        uri_list = atom("text/uri-list")
        selection = atom("XdndSelection")
        source.set_selection_owner(selection, X.CurrentTime)
        data = "".join(pathlib.Path(p).as_uri() + "\r\n" for p in paths).encode()

        def send(kind, words):
            message = event.ClientMessage(window=target, client_type=atom(kind),
                                          data=(32, (words + [0] * 5)[:5]))
            target.send_event(message)
            d.flush()

        geometry = target.get_geometry()
        middle = root.translate_coords(target, geometry.width // 2, geometry.height // 2)
        send("XdndEnter", [source.id, version << 24, uri_list])
        send("XdndPosition",
             [source.id, 0, (middle.x << 16) | middle.y, X.CurrentTime, atom("XdndActionCopy")])
        # The target's answers, until it has finished with the drop.
        deadline = time.monotonic() + timeout
        dropped = False
        while True:
            if not d.pending_events():
                left = deadline - time.monotonic()
                if left <= 0:
                    raise Failure("the drop was not finished by the window")
                select.select([d.fileno()], [], [], min(left, 0.1))
                continue
            e = d.next_event()
            if e.type == X.ClientMessage and e.client_type == atom("XdndStatus"):
                if not dropped:
                    if not e.data[1][1] & 1:
                        raise Failure("the window refused the files")
                    send("XdndDrop", [source.id, 0, X.CurrentTime])
                    dropped = True
            elif e.type == X.ClientMessage and e.client_type == atom("XdndFinished"):
                return
            elif e.type == X.SelectionRequest:
                property = e.property
                if e.target == uri_list:
                    e.requestor.change_property(property, uri_list, 8, data)
                else:
                    property = X.NONE
                notify = event.SelectionNotify(time=e.time, requestor=e.requestor,
                                               selection=e.selection, target=e.target,
                                               property=property)
                e.requestor.send_event(notify)
                d.flush()
    finally:
        d.close()


def drop_game(program, out):
    # 1. A game file in a folder of its own, its name with a blank as users' names have.
    folder = tempfile.mkdtemp(prefix="velmor-e2e-drop-", dir=out)
    path = os.path.join(folder, "blitz game.pgn")
    with open(path, "w") as file:
        file.write(GAME)
    # 2. Dropped on the window, it opens as the game, named after its file.
    drop_files(program.session.env["DISPLAY"], program.window, [path])
    state = program.wait_state("the dropped game", lambda s: len(s.moves) == len(MOVES))
    expect(state.moves == MOVES, f"dropped {path} and got {state.moves}")
    title = wait_until("the file's name in the caption",
                       lambda: (lambda t: t if path in t else None)(
                           program.session.run("xdotool", "getwindowname", program.window)))
    expect(path in title, f"the caption reads {title!r}")


SCENARIOS = {f.__name__: f for f in (drop_game,)}


def play(args):
    if display is None:
        raise Skip("python3-xlib is not installed")
    run_on_display(args, DROP_SETTINGS, SCENARIOS[args.scenario], args.scenario,
                   out=os.path.abspath(args.out))


def main():
    return scenario_main(__doc__, SCENARIOS, play)


if __name__ == "__main__":
    sys.exit(main())
