#!/usr/bin/env python3
"""End-to-end scenarios of the program speaking through a real sound server: a private
PulseAudio daemon with a null sink, the real program under Xvfb and openbox, X key events.

    speech_scenarios.py NAME --program build/bin/velmor [--out FOLDER]

Exit status 0 when the scenario passed, 1 when it failed, 77 when no X server or no sound
server can run here.
"""

import os
import shutil
import subprocess
import sys
import tempfile

from scenarios import SETTINGS, expect, type_into_dialog
from xsession import (Failure, Program, Skip, XSession, scenario_main, show_failure, stop_process,
                      wait_until)

PL_PLAY_WHITE = 2
SPEAKING = {"Options": dict(SETTINGS["Options"], AudioType=3, WhiteVoice=0, BlackVoice=0)}


class SoundServer:
    """A PulseAudio daemon of the test's own whose only output is a null sink."""

    def __init__(self):
        self.folder = None
        self.process = None
        self.address = None

    def __enter__(self):
        if not shutil.which("pulseaudio") or not shutil.which("pactl"):
            raise Skip("pulseaudio or pactl is not installed")
        self.folder = tempfile.mkdtemp(prefix="velmor-pulse-")
        runtime = os.path.join(self.folder, "run")
        os.makedirs(runtime, mode=0o700)
        socket = os.path.join(runtime, "native")
        self.address = "unix:" + socket
        env = dict(os.environ, HOME=self.folder, XDG_RUNTIME_DIR=runtime)
        env.pop("PULSE_SERVER", None)
        self.process = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes",
             "--use-pid-file=no", "-L", "module-null-sink sink_name=velmor_null",
             "-L", f"module-native-protocol-unix socket={socket} auth-anonymous=1"],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_until("the sound server", lambda: self.process.poll() is None and self.pactl(
                "info"), timeout=10)
        except Failure:
            self.__exit__(None, None, None)
            raise Skip("the sound server did not start") from None
        return self

    def __exit__(self, *exc):
        stop_process(self.process)
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)

    def pactl(self, *args):
        done = subprocess.run(["pactl", "-s", self.address, *args], capture_output=True,
                              text=True, timeout=10)
        return done.stdout if done.returncode == 0 else ""

    def clients(self):
        """The programs connected to the server, pactl itself left out."""
        lines = self.pactl("list", "short", "clients").splitlines()
        return [line for line in lines if "pactl" not in line]


def keys_while_speaking(program, sound, out):
    # Playing White with every sound on: the computer's reply appears and is being said
    # when the next move is typed straight on, without waiting for the dialog.
    program.key("alt+w")
    program.wait_state("playing White", lambda s: s.mode and s.mode[1] == PL_PLAY_WHITE)
    type_into_dialog(program, "e4", "the Enter Move dialog")
    program.wait_state("the computer's reply", lambda s: len(s.moves) == 2)
    # Typed straight on, as a typist who knows the move: every key must arrive, the first one
    # opening the Enter Move dialog and the others going into it.
    program.type("Nf3")
    program.key("Return")
    wait_until("the program to use the sound server", sound.clients, timeout=5)
    # The turn is shown as the user's at once, not when the sentence has ended.
    program.wait_state("the user's turn shown with the reply",
                       lambda s: "your turn" in s.lines.get("status", ""), timeout=1.0)
    program.wait_state("Nf3 typed during the sentence to be played",
                       lambda s: s.moves[2:3] == ["g1f3"])


def saver_ends(program, sound, out):
    # The saver plays and speaks; a key ends it and the process with it.
    program.wait_state("the saver's first move", lambda s: s.moves)
    wait_until("the saver to use the sound server", sound.clients, timeout=10)
    program.key("space")
    wait_until("the saver to end", lambda: program.process.poll() is not None)
    expect(program.process.returncode == 0, f"the saver ended with {program.process.returncode}")
    # The settings go where the user's own live (the configuration folder), or beside the
    # program.
    places = [os.path.join(program.folder, "config", "velmor"), os.path.join(program.folder, "bin")]
    expect(any(os.path.exists(os.path.join(place, "ScrnSave.ini")) for place in places),
           "the saver wrote no ScrnSave.ini")


SCENARIOS = {"keys_while_speaking": (keys_while_speaking, []), "saver_ends": (saver_ends, ["/S"])}


def play(args):
    scenario, arguments = SCENARIOS[args.scenario]
    with SoundServer() as sound, XSession() as session:
        session.env["PULSE_SERVER"] = sound.address
        with Program(session, args.program, dict(SETTINGS, **SPEAKING), arguments) as program:
            try:
                scenario(program, sound, args.out)
            except Failure:
                if program.process.poll() is None:
                    show_failure(program, args.out, f"speech_{args.scenario}")
                else:
                    print("program output:\n" + program.log_text())
                raise


def main():
    return scenario_main(__doc__, SCENARIOS, play, "no X display or sound server for the test")


if __name__ == "__main__":
    sys.exit(main())
