#!/usr/bin/env python3
"""Installs the build into a fresh prefix and runs what was installed from there: velmor-cli
answers, every help page and desktop file is in place, and the window starts offscreen,
finds its data (without its piece pictures it stops at an error box and writes no state) and
shows the start position.

    install_test.py --cmake CMAKE --build BUILD_FOLDER
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

START = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def run_window(prefix, home):
    """Runs the installed window for a moment; returns its first state dump."""
    dump = os.path.join(home, "state.txt")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=home,
               XDG_CONFIG_HOME=os.path.join(home, "config"))
    process = subprocess.Popen([os.path.join(prefix, "bin", "velmor"), "--dump-state", dump],
                               cwd=home, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    try:
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if process.poll() is not None:
                fail(f"the installed window ended with status {process.returncode}:\n"
                     + process.stdout.read().decode(errors="replace"))
            if os.path.exists(dump):
                with open(dump) as text:
                    state = text.read()
                if state.startswith("fen "):
                    # A moment more: the window must stay up once it runs.
                    time.sleep(1.0)
                    if process.poll() is not None:
                        fail("the installed window closed itself after starting")
                    return state
            time.sleep(0.1)
        fail("the installed window wrote no state within 30 seconds")
    finally:
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--build", required=True)
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="velmor-install-")
    try:
        prefix = os.path.join(work, "prefix")
        home = os.path.join(work, "home")
        os.makedirs(home)
        # 1. The install itself.
        done = subprocess.run([args.cmake, "--install", args.build, "--prefix", prefix],
                              capture_output=True, text=True, timeout=300)
        if done.returncode != 0:
            fail(f"cmake --install failed:\n{done.stdout}{done.stderr}")
        # 2. The files the desktop and the program look for.
        share = os.path.join(prefix, "share")
        for path in ["applications/velmor.desktop", "mime/packages/velmor.xml",
                     "icons/hicolor/scalable/apps/velmor.svg",
                     "icons/hicolor/48x48/apps/velmor.png", "velmor/English.lng",
                     "velmor/pieces0.bmp", "velmor/help/100.html", "velmor/help/300.html",
                     "man/man6/velmor.6", "man/man6/velmor-cli.6", "man/man6/velmor-uci.6"]:
            if not os.path.isfile(os.path.join(share, path)):
                fail(f"{path} was not installed under share")
        sources = sorted(os.listdir(os.path.join(args.build, "bin", "help")))
        installed = sorted(os.listdir(os.path.join(share, "velmor", "help")))
        if sources != installed:
            fail(f"help pages installed {installed}, built {sources}")
        with open(os.path.join(share, "applications", "velmor.desktop")) as entry:
            if "Exec=velmor %F\n" not in entry.read():
                fail("the desktop entry does not hand the program several files")
        # 3. The command line from the prefix, run from elsewhere; --help and --version
        #    answer without a display.
        bare = {k: v for k, v in os.environ.items()
                if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        for program, argument, last in [("velmor", "--version", "velmor "),
                                        ("velmor", "--help", "  --version"),
                                        ("velmor-cli", "--version", "velmor-cli "),
                                        ("velmor-uci", "--version", "velmor-uci ")]:
            done = subprocess.run([os.path.join(prefix, "bin", program), argument], cwd=home,
                                  env=bare, capture_output=True, text=True, timeout=20)
            lines = done.stdout.splitlines()
            if done.returncode != 0 or not lines or not lines[-1].startswith(last):
                fail(f"{program} {argument} gave status {done.returncode}: "
                     f"{done.stdout}{done.stderr}")
        cli = subprocess.run([os.path.join(prefix, "bin", "velmor-cli"), "moves"], cwd=home,
                             capture_output=True, text=True, timeout=60)
        if cli.returncode != 0 or len(cli.stdout.split()) != 20:
            fail(f"velmor-cli moves gave status {cli.returncode}: {cli.stdout}{cli.stderr}")
        # 4. The window from the prefix.
        state = run_window(prefix, home)
        if not state.startswith("fen " + START):
            fail(f"the installed window shows\n{state}")
        icon = [line for line in state.splitlines() if line.startswith("icon ")]
        if not icon or int(icon[0].split()[1]) < 48:
            fail(f"the installed window has no icon of its own: {icon}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("PASS: installed program runs from its prefix")
    return 0


if __name__ == "__main__":
    sys.exit(main())
