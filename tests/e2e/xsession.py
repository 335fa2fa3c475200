"""A private X display with a light window manager, and the program running on it.

Xvfb picks a free display itself (-displayfd), so several sessions run side by side. The
program runs from a copy in a temporary folder with a settings file of the test's own, its
data found through <folder>/share/velmor (a link to the build's data), and writes its state
to a file (--dump-state) after every change, which is how the tests read the game back.
Every wait polls with a deadline; nothing sleeps for a fixed long time.
"""

import argparse
import os
import select
import shutil
import subprocess
import tempfile
import time

import screenshot

TOOLS = ("Xvfb", "openbox", "xdotool", "xprop")
TITLE = "^Velmor 32"


class Skip(Exception):
    """No X server can run here; the test cannot say anything."""


class Failure(Exception):
    """The program did not do what the test expected."""


# A build that runs several times slower (under the sanitizers) stretches every wait by this.
TIME_SCALE = float(os.environ.get("VELMOR_E2E_TIME_SCALE", "1") or 1)


def stop_process(process):
    """Ends a started process that is still running: asked first, killed after 5 s."""
    if process and process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def wait_until(what, probe, timeout=15.0, interval=0.05):
    """Polls probe until it returns something true, and returns that; fails after timeout
    (stretched by TIME_SCALE)."""
    timeout *= TIME_SCALE
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f}s waiting for {what}")
        time.sleep(interval)


class XSession:
    """Xvfb and openbox, started in __enter__ and ended in __exit__."""

    def __init__(self, width=1280, height=1024):
        self.size = (width, height)
        self.processes = []
        self.env = None

    def __enter__(self):
        missing = [tool for tool in TOOLS if shutil.which(tool) is None]
        if missing:
            raise Skip("not installed: " + " ".join(missing))
        try:
            self._start_server()
            self._start_window_manager()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            stop_process(process)
        self.processes = []

    def run(self, *args, timeout=10):
        """One X client command; its standard output."""
        done = subprocess.run(args, env=self.env, capture_output=True, text=True, timeout=timeout)
        if done.returncode != 0:
            raise Failure(f"{' '.join(args)} failed: {done.stderr.strip()}")
        return done.stdout

    def _start_server(self):
        # 1. Xvfb writes its display number to a pipe once it accepts clients.
        read_end, write_end = os.pipe()
        width, height = self.size
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        os.close(write_end)
        self.processes.append(server)
        # 2. Read it with a deadline; a server that dies or stays silent means no X here.
        number = b""
        deadline = time.monotonic() + 10
        with os.fdopen(read_end, "rb", buffering=0) as pipe:
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([pipe], [], [], left)[0]:
                    raise Skip("Xvfb did not report a display")
                chunk = pipe.read(16)
                if not chunk:
                    error = server.stderr.read().decode(errors="replace").strip().splitlines()
                    raise Skip("Xvfb could not start: " + (error[-1] if error else "no message"))
                number += chunk
        server.stderr.close()
        self.env = dict(os.environ, DISPLAY=":" + number.decode().strip())
        self.env.pop("WAYLAND_DISPLAY", None)

    def _start_window_manager(self):
        manager = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(manager)
        # A window manager announces itself on the root window once it manages windows.
        wait_until("the window manager",
                   lambda: "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"),
                   timeout=10)


class State:
    """One state dump of the program, by key: fen, moves, ply, mode, window, board, ..."""

    def __init__(self, text):
        self.lines = {}
        for line in text.splitlines():
            key, _, value = line.partition(" ")
            self.lines[key] = value

    def words(self, key):
        return self.lines.get(key, "").split()

    def numbers(self, key):
        return [int(word) for word in self.words(key) if word.lstrip("-").isdigit()]

    @property
    def fen(self):
        return self.lines.get("fen", "")

    @property
    def moves(self):
        return self.words("moves")

    @property
    def mode(self):
        values = self.words("mode")
        return (int(values[0]), int(values[2])) if len(values) == 3 else None

    @property
    def square(self):
        return self.numbers("square")[0]

    def centre(self, name):
        """The centre of a square in the window's coordinates, from those of a1 and h8."""
        (ax, ay), (hx, hy) = self.numbers("a1"), self.numbers("h8")
        file, rank = ord(name[0]) - ord("a"), int(name[1]) - 1
        return (ax + (hx - ax) * file // 7, ay + (hy - ay) * rank // 7)

    def __str__(self):
        return "\n".join(f"  {key} {value}" for key, value in self.lines.items())


class Program:
    """The program under test on a session's display, started in __enter__."""

    def __init__(self, session, program, settings, arguments=(), files=None, cwd=None,
                 environment=None):
        """files: text files by path relative to the private folder, written before the start;
        cwd: the folder (relative to the private folder) the program is started in;
        environment: further variables for the program."""
        self.session = session
        self.program = os.path.abspath(program)
        self.settings = settings
        self.arguments = list(arguments)
        self.files = dict(files or {})
        self.cwd = cwd
        self.environment = dict(environment or {})
        self.folder = None
        self.process = None
        self.window = None
        self.dump = None
        self.log = None

    def __enter__(self):
        # 1. A private program folder: the copy reads and saves only the settings given here.
        self.folder = tempfile.mkdtemp(prefix="velmor-e2e-")
        bin_folder = os.path.join(self.folder, "bin")
        os.makedirs(bin_folder)
        os.makedirs(os.path.join(self.folder, "share"))
        os.symlink(os.path.dirname(self.program), os.path.join(self.folder, "share", "velmor"))
        copy = os.path.join(bin_folder, "velmor")
        shutil.copy2(self.program, copy)
        with open(os.path.join(bin_folder, "Default.ini"), "w") as ini:
            for section, keys in self.settings.items():
                ini.write(f"[{section}]\n")
                ini.writelines(f"{key}={value}\n" for key, value in keys.items())
        for name, text in self.files.items():
            path = os.path.join(self.folder, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as file:
                file.write(text)
        runtime = os.path.join(self.folder, "run")
        os.makedirs(runtime, mode=0o700)
        env = dict(self.session.env, QT_QPA_PLATFORM="xcb", HOME=self.folder,
                   XDG_CONFIG_HOME=os.path.join(self.folder, "config"), XDG_RUNTIME_DIR=runtime,
                   **self.environment)
        start_folder = os.path.join(self.folder, self.cwd) if self.cwd else self.folder
        os.makedirs(start_folder, exist_ok=True)
        # 2. Started from an argument list, its output kept for a failure report.
        self.dump = os.path.join(self.folder, "state.txt")
        self.log = open(os.path.join(self.folder, "program.log"), "w+")
        self.process = subprocess.Popen([copy, *self.arguments, "--dump-state", self.dump],
                                        env=env,
                                        cwd=start_folder, stdout=self.log,
                                        stderr=subprocess.STDOUT)
        # 3. Its main window, shown and holding the keyboard focus.
        try:
            self.window = wait_until("the main window", self._main_window)
            wait_until("the main window to get the focus",
                       lambda: self.active_window() == self.window)
            wait_until("the first state dump", lambda: os.path.exists(self.dump))
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        stop_process(self.process)
        if self.log:
            self.log.close()
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)

    def _alive(self):
        if self.process.poll() is not None:
            raise Failure(f"the program ended with status {self.process.returncode}")

    def windows(self):
        """The program's visible windows (the main window, dialogs, open menus)."""
        self._alive()
        found = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid), "."],
            env=self.session.env, capture_output=True, text=True, timeout=10)
        return found.stdout.split()

    def _main_window(self):
        self._alive()
        found = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid), "--name",
             TITLE], env=self.session.env, capture_output=True, text=True, timeout=10)
        return found.stdout.split()[0] if found.stdout.split() else None

    def state(self):
        self._alive()
        try:
            with open(self.dump) as dump:
                return State(dump.read())
        except FileNotFoundError:
            return State("")

    def wait_state(self, what, test, timeout=15.0):
        """Waits for a state dump that passes test; returns it."""

        def probe():
            state = self.state()
            return state if test(state) else None

        try:
            return wait_until(what, probe, timeout=timeout)
        except Failure as failure:
            raise Failure(f"{failure}; the last state:\n{self.state()}") from None

    def active_window(self):
        """The window with the keyboard focus; empty while none has it."""
        found = subprocess.run(["xdotool", "getactivewindow"], env=self.session.env,
                               capture_output=True, text=True, timeout=10)
        return found.stdout.strip() if found.returncode == 0 else ""

    def wait_dialog(self, what, other_than=None):
        """Waits until another window of the program holds the keyboard focus (and not the
        dialog other_than, which a key has just closed); gives that window."""

        def probe():
            active = self.active_window()
            if active in (self.window, other_than) or active not in self.windows():
                return None
            return active

        return wait_until(what, probe)

    def key(self, *keys):
        self.session.run("xdotool", "key", "--delay", "60", *keys)

    def type(self, text):
        """Types text at a quick typist's pace into whatever has the focus."""
        self.session.run("xdotool", "type", "--delay", "80", text)

    def drag(self, origin, target, state):
        """Drags with the left button from one square's centre to another's, in steps."""
        (x0, y0), (x1, y1) = state.centre(origin), state.centre(target)
        run, window = self.session.run, self.window
        run("xdotool", "mousemove", "--window", window, str(x0), str(y0))
        run("xdotool", "mousedown", "1")
        for step in range(1, 9):
            x, y = x0 + (x1 - x0) * step // 8, y0 + (y1 - y0) * step // 8
            run("xdotool", "mousemove", "--window", window, str(x), str(y))
        run("xdotool", "mouseup", "1")

    def window_size(self):
        """The main window's size as the X server has it."""
        shell = self.session.run("xdotool", "getwindowgeometry", "--shell", self.window)
        values = dict(line.split("=", 1) for line in shell.split())
        return [int(values["WIDTH"]), int(values["HEIGHT"])]

    def resize(self, width, height):
        self.session.run("xdotool", "windowsize", self.window, str(width), str(height))

    def screenshot(self, path, window=None):
        """The picture of the main window (or another of the program's), also written to path
        as PNG."""
        image = screenshot.grab_window(self.session.env["DISPLAY"], int(window or self.window))
        image.write_png(path)
        return image

    def wait_picture(self, path, check, timeout=10.0):
        """Takes pictures of the main window until check passes on one (check raises Failure
        while the window is still being painted or laid out); the last one goes to path."""
        last = []

        def probe():
            try:
                image = self.screenshot(path)
            except OSError as error:  # the window changed size while it was read
                last[:] = [Failure(str(error))]
                return None
            try:
                check(image)
            except Failure as failure:
                last[:] = [failure]
                return None
            return image

        try:
            return wait_until("the window's picture", probe, timeout=timeout, interval=0.2)
        except Failure:
            raise last[0] if last else Failure("no picture of the window") from None

    def log_text(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read()


def show_failure(program, out, name):
    """A picture of the screen and the program's output, for a scenario that failed."""
    picture = os.path.join(out, f"e2e_{name}_failed.png")
    try:
        program.screenshot(picture)
        print(f"screenshot of the failure: {picture}")
    except (OSError, Failure) as error:
        print(f"no screenshot of the failure: {error}")
    print("program output:\n" + program.log_text())


def run_on_display(args, settings, scenario, name, out=None, **program_options):
    """One scenario on a display of its own: the program started with the settings (and the
    further Program options), the scenario played on it with the output folder, and a picture
    and the program's output shown when it fails."""
    with XSession() as session, Program(session, args.program, settings,
                                        **program_options) as program:
        try:
            scenario(program, out or args.out)
        except Failure:
            show_failure(program, args.out, name)
            raise


def scenario_main(doc, names, play, skip_note="no X display for the end-to-end test"):
    """The command line every scenario file shares: NAME --program PATH [--out FOLDER].

    play(args) runs the scenario; the exit status is 0 when it passed, 1 when it failed and
    77 when it could not run here (ctest reports that as skipped).
    """
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("scenario", choices=sorted(names))
    parser.add_argument("--program", required=True)
    parser.add_argument("--out", default=".")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    try:
        play(args)
    except Skip as skip:
        print(f"SKIP: {skip_note} ({skip})")
        return 77
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    print(f"PASS: {args.scenario}")
    return 0
