#!/usr/bin/env python3
"""End-to-end scenarios of moves typed at full speed onto the main window: the real program
under Xvfb and openbox, X key events from xdotool, the machine kept busy beside it.

    typing_scenarios.py NAME --program build/bin/velmor [--out FOLDER]

Exit status 0 when the scenario passed, 1 when it failed, 77 when no X server can run here.
"""

import multiprocessing
import sys

from scenarios import GM_PLAY, GM_SETUP, PL_TWO_PLAYER, SETTINGS, pick_menu_item
from xsession import Failure, run_on_display, scenario_main, wait_until

# Eight plies typed as one burst, each move ended with Return; the first key of every move
# opens the Enter Move dialog and the rest arrive while it is still coming up.
TYPED = ["e4", "e5", "Nf3", "Nc6", "Bb5", "a6", "Ba4", "Nf6"]
PLAYED = ["e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6", "b5a4", "g8f6"]
ROUNDS = 20


def spin():
    while True:
        pass


class BusyMachine:
    """A few busy loops beside the program, so that its events queue up as on a loaded
    machine."""

    def __init__(self, count=None):
        self.count = count or max(2, multiprocessing.cpu_count())
        self.workers = []

    def __enter__(self):
        for _ in range(self.count):
            worker = multiprocessing.Process(target=spin, daemon=True)
            worker.start()
            self.workers.append(worker)
        return self

    def __exit__(self, *exc):
        for worker in self.workers:
            worker.terminate()
        for worker in self.workers:
            worker.join(timeout=5)


def fast_moves(program, out):
    pick_menu_item(program, "p", "t")
    program.wait_state("two-player mode", lambda s: s.mode == (GM_PLAY, PL_TWO_PLAYER))
    wait_until("the menu to close", lambda: program.active_window() == program.window)
    with BusyMachine():
        for round in range(1, ROUNDS + 1):
            # One xdotool run, a key every millisecond, so that nothing waits between the moves.
            burst = [name for move in TYPED for name in [*move, "Return"]]
            program.session.run("xdotool", "key", "--delay", "1", *burst, timeout=30)
            try:
                program.wait_state(f"round {round}: the eight typed moves",
                                   lambda s: s.moves == PLAYED, timeout=10)
            except Failure:
                state = program.state()
                raise Failure(f"round {round}: typed {' '.join(TYPED)} and the game has "
                              f"{state.moves}; the last state:\n{state}") from None
            wait_until("the main window to hold the focus",
                       lambda: program.active_window() == program.window)
            # A new game for the next round, the played one given up.
            program.key("ctrl+n")
            program.wait_dialog("the question whether to give up the game")
            program.key("Return")
            program.wait_state("a new game", lambda s: not s.moves)
            wait_until("the main window to hold the focus again",
                       lambda: program.active_window() == program.window)


# xdotool's names of the keys that type a position's characters.
KEY_NAMES = {"/": "slash", " ": "space", "-": "minus"}


def fast_position(program, out):
    # Set-up: a whole position typed on at 10 ms a key outlasts the window's wait for the
    # keys to stop, so most of it arrives while the Enter Position dialog is coming up.
    pick_menu_item(program, "p", "s")
    program.wait_state("board set-up mode", lambda s: s.mode and s.mode[0] == GM_SETUP)
    wait_until("the menu to close", lambda: program.active_window() == program.window)
    fen = "r3k2r/pp1b1ppp/2n1pn2/q7/1bBP4/2N2N2/PP1B1PPP/R2QK2R w KQkq - 0 1"
    with BusyMachine():
        program.session.run("xdotool", "key", "--delay", "10",
                            *[KEY_NAMES.get(c, c) for c in fen], "Return", timeout=30)
        state = program.wait_state("the typed position", lambda s: s.mode[0] != GM_SETUP)
    if state.fen != fen:
        raise Failure(f"typed {fen} and got {state.fen}")


SCENARIOS = {f.__name__: f for f in (fast_moves, fast_position)}


def play(args):
    run_on_display(args, SETTINGS, SCENARIOS[args.scenario], f"typing_{args.scenario}")


def main():
    return scenario_main(__doc__, SCENARIOS, play)


if __name__ == "__main__":
    sys.exit(main())
