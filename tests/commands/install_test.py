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
                     "velmor/pieces0.bmp", "velmor/help/100.html", "velmor/help/300.html"]:
            if not os.path.isfile(os.path.join(share, path)):
                fail(f"{path} was not installed under share")
        sources = sorted(os.listdir(os.path.join(args.build, "bin", "help")))
        installed = sorted(os.listdir(os.path.join(share, "velmor", "help")))
        if sources != installed:
            fail(f"help pages installed {installed}, built {sources}")
        # 3. The command line from the prefix, run from elsewhere.
        cli = subprocess.run([os.path.join(prefix, "bin", "velmor-cli"), "moves"], cwd=home,
                             capture_output=True, text=True, timeout=60)
        if cli.returncode != 0 or len(cli.stdout.split()) != 20:
            fail(f"velmor-cli moves gave status {cli.returncode}: {cli.stdout}{cli.stderr}")
        # 4. The window from the prefix.
        state = run_window(prefix, home)
        if not state.startswith("fen " + START):
            fail(f"the installed window shows\n{state}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("PASS: installed program runs from its prefix")
    return 0


if __name__ == "__main__":
    sys.exit(main())
