#!/usr/bin/env python3
"""The program as a screen reader meets it: under Xvfb with a private D-Bus session and the
AT-SPI registry, the board is found through pyatspi, its cells are read, the move cursor is
walked with real key events while the accessible focus follows it, a game is played with
the blank key and with the cells' press action, and the moves come back as announcements.

    access_board.py NAME --program build/bin/velmor [--out FOLDER]

Exit status 0 when the scenario passed, 1 when it failed, 77 when no X server, no D-Bus
session, no AT-SPI bus or no pyatspi is to be had here (ctest reports that as skipped).
"""

import os
import select
import shutil
import subprocess
import sys
import tempfile

from xsession import Failure, Program, Skip, XSession, scenario_main, wait_until

# No sound, tips or clocks; a shallow engine that answers at once; the keyboard cursor on.
SETTINGS = {
    "Options": {"AudioType": 0, "TimeLimitType": 0, "SearchDepth": 1, "AllowThinkAhead": "N"},
    "Board": {"Texture": 0, "MoveMarker": "N", "MoveCursor": "Y", "TwoClickMove": "Y",
              "SquareSize": 40},
    "Tips": {"ShowTips": "N"},
}

BUS_LAUNCHERS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher",
                 "/usr/lib/at-spi-bus-launcher")
EVENTS = ("focus:", "object:state-changed:focused", "object:state-changed:showing")


def expect(condition, message):
    if not condition:
        raise Failure(message)


class AccessibilityBus:
    """A D-Bus session bus of the test's own with the accessibility bus launched on it; the
    session's environment gains both addresses and Qt's switch for the bridge."""

    def __init__(self, session):
        self.session = session
        self.daemon = None
        self.launcher = None
        self.runtime = None
        self.address = None

    def __enter__(self):
        launcher = next((path for path in BUS_LAUNCHERS if os.access(path, os.X_OK)), None)
        if shutil.which("dbus-daemon") is None or shutil.which("dbus-send") is None:
            raise Skip("dbus-daemon or dbus-send is not installed")
        if launcher is None:
            raise Skip("at-spi-bus-launcher is not installed (at-spi2-core)")
        try:
            self._start(launcher)
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _start(self, launcher):
        # 1. The session bus prints its address once it accepts clients.
        self.daemon = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=self.session.env)
        ready = select.select([self.daemon.stdout], [], [], 10)[0]
        address = self.daemon.stdout.readline().decode().strip() if ready else ""
        if not address:
            raise Skip("the D-Bus session bus did not start")
        # 2. The launcher starts the accessibility bus (whose registry starts on demand), in a
        #    process group of its own so that everything it starts ends with it; its socket
        #    lies in a runtime folder of this test, apart from other tests' buses.
        self.runtime = tempfile.mkdtemp(prefix="velmor-a11y-")
        env = dict(self.session.env, DBUS_SESSION_BUS_ADDRESS=address,
                   XDG_RUNTIME_DIR=self.runtime)
        self.launcher = subprocess.Popen([launcher, "--launch-immediately"], env=env,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                         start_new_session=True)

        def bus_address():
            done = subprocess.run(
                ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                env=env, capture_output=True, text=True, timeout=10)
            return done.stdout.strip() if done.returncode == 0 else None

        try:
            self.address = wait_until("the accessibility bus", bus_address, timeout=10)
        except Failure:
            raise Skip("the AT-SPI bus did not start") from None
        # The program finds the accessibility bus through the session bus: Qt 6.4 given its
        # address directly (AT_SPI_BUS_ADDRESS) connects but never registers the program.
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.session.env = env

    def __exit__(self, *exc):
        if self.launcher and self.launcher.poll() is None:
            os.killpg(self.launcher.pid, 15)
            try:
                self.launcher.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(self.launcher.pid, 9)
                self.launcher.wait()
        if self.daemon and self.daemon.poll() is None:
            self.daemon.terminate()
            try:
                self.daemon.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.daemon.kill()
                self.daemon.wait()
        if self.daemon:
            self.daemon.stdout.close()
        if self.runtime:
            shutil.rmtree(self.runtime, ignore_errors=True)


class Reader:
    """What a screen reader gets: the accessible tree, and the events it listens to, which
    arrive through GLib's main context and are pumped while the test waits."""

    def __init__(self, env, address):
        for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
            os.environ[key] = env[key]
        os.environ["AT_SPI_BUS_ADDRESS"] = address
        try:
            import pyatspi
            from gi.repository import GLib
        except ImportError as error:
            raise Skip(f"pyatspi cannot be imported ({error})") from None
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.events = []
        pyatspi.Registry.registerEventListener(self._heard, *EVENTS)

    def _heard(self, event):
        try:
            role, name = event.source.getRole(), event.source.name
        except Exception:  # the source went away before it could be read
            return
        self.events.append((event.type, event.detail1, role, name))

    def pump(self):
        while self.context.pending():
            self.context.iteration(False)

    def wait(self, what, probe, timeout=15.0):
        def pumped():
            self.pump()
            return probe()

        return wait_until(what, pumped, timeout=timeout)

    def application(self, pid):
        """The program's application object on the bus."""

        def find():
            desktop = self.pyatspi.Registry.getDesktop(0)
            for app in desktop:
                try:
                    if app is not None and app.get_process_id() == pid:
                        return app
                except Exception:
                    continue
            return None

        return self.wait("the program on the accessibility bus", find)

    def find(self, root, role, name):
        return self.pyatspi.findDescendant(root, lambda a: a.getRole() == role and a.name == name)

    def focused(self):
        """The names of the cells that took the focus, in order."""
        return [name for kind, detail, role, name in self.events
                if kind == "focus:" and role == self.pyatspi.ROLE_TABLE_CELL]

    def announced(self):
        """The texts of the notifications that showed themselves, in order."""
        return [name for kind, detail, role, name in self.events
                if kind.startswith("object:state-changed:showing") and detail == 1
                and role == self.pyatspi.ROLE_NOTIFICATION]

    def wait_focus(self, name):
        self.wait(f"the focus on the cell {name!r}",
                  lambda: self.focused() and self.focused()[-1] == name)

    def has_state(self, accessible, state):
        return accessible.getState().contains(state)


def cell(table, square):
    """The cell of a square on the unrotated board: row 0 is rank 8, column 0 file a."""
    return table.getAccessibleAt(8 - int(square[1]), ord(square[0]) - ord("a"))


def play_by_keys_and_actions(program, reader, out):
    pyatspi = reader.pyatspi
    # 1. The board is a table of the 64 squares, each telling what stands on it.
    app = reader.application(program.process.pid)
    board = reader.wait("the board in the accessible tree",
                        lambda: reader.find(app, pyatspi.ROLE_TABLE, "Chess board"))
    table = board.queryTable()
    expect((table.nRows, table.nColumns, board.childCount) == (8, 8, 64),
           f"the board has {table.nRows} rows, {table.nColumns} columns, "
           f"{board.childCount} children")
    for square, name in (("e2", "e2, White Pawn"), ("e4", "e4, empty"),
                         ("a8", "a8, Black Rook"), ("h1", "h1, White Rook")):
        expect(cell(table, square).name == name,
               f"the cell of {square} reads {cell(table, square).name!r}")
    # 2. The blank key shows the cursor on e2, and the focus goes to that cell; the arrow
    #    keys take the focus along with the cursor.
    program.key("space")
    reader.wait_focus("e2, White Pawn")
    expect(reader.has_state(cell(table, "e2"), pyatspi.STATE_FOCUSED),
           "the focused cell e2 does not say it is focused")
    program.key("Up")
    reader.wait_focus("e3, empty")
    program.key("Left")
    reader.wait_focus("d3, empty")
    expect(not reader.has_state(cell(table, "e2"), pyatspi.STATE_FOCUSED),
           "e2 still says it is focused after the cursor left it")
    # 3. e2-e4 with the blank key: back to e2, pick the pawn up (its cell is selected), two
    #    squares up, drop it.
    program.key("Right", "Down", "space")
    reader.wait("the pawn's cell to be selected",
                lambda: reader.has_state(cell(table, "e2"), pyatspi.STATE_SELECTED))
    before = len(reader.announced())
    program.key("Up", "Up", "space")
    state = program.wait_state("e2-e4 and the engine's reply", lambda s: len(s.moves) == 2)
    expect(state.moves[0] == "e2e4", f"the blank key played {state.moves[0]}")
    reply = state.moves[1]
    # 4. Both moves were announced as they were made, and the last announcement is what the
    #    last-move memo shows.
    reader.wait("the engine's reply to be announced",
                lambda: any(reply[2:4] in text for text in reader.announced()[before:]))
    said = reader.announced()[before:]
    expect(any("e4" in text for text in said), f"e2-e4 was not announced: {said}")
    memo = reader.find(app, pyatspi.ROLE_TEXT, "Last move")
    expect(memo is not None, "no text named 'Last move' in the tree")
    shown = " ".join(memo.queryText().getText(0, -1).split())
    expect(shown == said[-1], f"the memo shows {shown!r} but the last announcement was {said[-1]!r}")
    expect(reply[2:4] in shown, f"the memo {shown!r} does not show the reply {reply}")
    reader.wait(f"the cell of {reply[2:4]} to tell the reply's piece",
                lambda: "empty" not in cell(table, reply[2:4]).name)
    # 5. Nothing on the board took the focus again once the move was announced: a screen
    #    reader would cut the announcement short for it.
    told = next(i for i, (kind, detail, role, name) in enumerate(reader.events)
                if role == pyatspi.ROLE_NOTIFICATION and "e4" in name)
    refocused = [name for kind, detail, role, name in reader.events[told:]
                 if kind == "focus:" and role == pyatspi.ROLE_TABLE_CELL and ", " in name]
    expect(not refocused, f"after announcing e2-e4 the board took the focus on {refocused}")
    # 6. The cells' press action does what the blank key does: Ng1-f3.
    heard = len(reader.focused())
    for square in ("g1", "f3"):
        actions = cell(table, square).queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        expect("Press" in names, f"the cell of {square} offers {names}")
        actions.doAction(names.index("Press"))
        if square == "g1":
            reader.wait("the knight's cell to be selected",
                        lambda: reader.has_state(cell(table, "g1"), pyatspi.STATE_SELECTED))
    state = program.wait_state("Ng1-f3 by the press action", lambda s: len(s.moves) >= 3)
    expect(state.moves[2] == "g1f3", f"pressing g1 and f3 played {state.moves[2]}")
    reader.wait("the focus on f3 with the knight",
                lambda: "f3, White Knight" in reader.focused()[heard:])


SCENARIOS = {f.__name__: f for f in (play_by_keys_and_actions,)}


def play(args):
    with XSession() as session, AccessibilityBus(session) as bus:
        reader = Reader(session.env, bus.address)
        with Program(session, args.program, SETTINGS) as program:
            try:
                SCENARIOS[args.scenario](program, reader, args.out)
            except Failure:
                print("heard:\n" + "\n".join(f"  {e}" for e in reader.events[-40:]))
                print("program output:\n" + program.log_text())
                raise


def main():
    return scenario_main(__doc__, SCENARIOS, play,
                         "no screen-reader session for the end-to-end test")


if __name__ == "__main__":
    sys.exit(main())
