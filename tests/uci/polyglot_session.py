#!/usr/bin/env python3
"""velmor-uci under polyglot, driven as xboard drives it: the engine's options appear as
xboard options, analysis with several lines, a move excluded from the analysis (polyglot
turns it into searchmoves), and a move under a node budget (nps and st become go nodes) at
the weakest rating. polyglot's own log shows what reached the engine and what it answered.
Exits 77 (skipped) when polyglot is not installed."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

POLYGLOT = next((p for p in ("/usr/games/polyglot", "/usr/bin/polyglot") if os.access(p, os.X_OK)), None)


def main():
    if POLYGLOT is None:
        print("polyglot is not installed (Debian package polyglot)")
        return 77
    engine = os.path.join(sys.argv[1], "velmor-uci")
    home = tempfile.mkdtemp(prefix="velmor-polyglot-")
    log = os.path.join(home, "polyglot.log")
    adapter = subprocess.Popen([POLYGLOT, "-noini", "-ec", engine, "-log", "true", "-lf", log],
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1,
                               env=dict(os.environ, HOME=home))
    output = []
    reader = threading.Thread(target=lambda: output.extend(l.rstrip("\n") for l in adapter.stdout), daemon=True)
    reader.start()

    def send(*lines, wait=0.0):
        for line in lines:
            adapter.stdin.write(line + "\n")
        adapter.stdin.flush()
        time.sleep(wait)

    def wait_for(predicate, seconds=20):
        end = time.time() + seconds
        while time.time() < end:
            if predicate():
                return True
            time.sleep(0.05)
        return False

    failures = []

    def check(condition, what):
        if not condition:
            failures.append(what)

    try:
        send("xboard", "protover 2")
        check(wait_for(lambda: "feature done=1" in output), "polyglot finished its feature list")
        for feature in ('feature option="MultiPV -spin 1 1 10"',
                        'feature option="UCI_LimitStrength -check 0"',
                        'feature option="Move Overhead -spin 20 0 5000"'):
            check(feature in output, "xboard is offered " + feature)
        check(any(re.fullmatch(r'feature option="UCI_Elo -spin (\d+) 1000 \1"', l) for l in output),
              "xboard is offered the rating from 1000 to full strength")
        # 1. Analysis with three lines, then without the best move of the start.
        send("option OwnBook=0", "option MultiPV=3", "new", "force", "post", "analyze", wait=1.0)
        send("exclude g1f3", wait=1.0)
        send("exit", wait=0.3)
        # 2. A move on a node budget at the weakest rating.
        send("option MultiPV=1", "option UCI_LimitStrength=1", "option UCI_Elo=1000",
             "new", "nps 2000", "st 5", "go")
        check(wait_for(lambda: any(l.startswith("move ") for l in output)), "the engine moved")
        send("quit")
        adapter.wait(10)
    finally:
        if adapter.poll() is None:
            adapter.kill()
    for line in output:
        check(not line.startswith(("Illegal", "Error", "tellusererror")), "no error from polyglot: " + line)

    # What reached the engine, and what it said back, in order.
    with open(log, errors="replace") as f:
        talk = [l.split(": ", 1) for l in f if "Adapter->Engine: " in l or "Engine->Adapter: " in l]
    talk = [(who.split()[-1], text.strip()) for who, text in talk]
    sent = [text for who, text in talk if who == "Adapter->Engine"]
    check("setoption name MultiPV value 3" in sent, "MultiPV reached the engine")
    check("setoption name UCI_Elo value 1000" in sent, "the rating reached the engine")

    def search(prefix):
        """The engine's answers to the first go that starts with prefix, up to its bestmove."""
        start = next((i for i, (who, text) in enumerate(talk) if who == "Adapter->Engine" and text.startswith(prefix)), None)
        if start is None:
            return None, []
        # A search stopped just before this go still gives its own last lines first.
        earlier = [(who, text) for who, text in talk[:start] if text.startswith(("stop", "bestmove"))]
        stale = bool(earlier) and earlier[-1][1] == "stop"
        answers = []
        for who, text in talk[start + 1:]:
            if who == "Engine->Adapter" and stale:
                stale = not text.startswith("bestmove")
            elif who == "Engine->Adapter":
                answers.append(text)
                if text.startswith("bestmove"):
                    break
        return talk[start][1], answers

    go, answers = search("go infinite")
    check(go == "go infinite", "analysis is go infinite")
    numbers = {a.split(" multipv ")[1].split()[0] for a in answers if " multipv " in a}
    check(numbers == {"1", "2", "3"}, "the analysis has three lines, not %s" % sorted(numbers))
    go, answers = search("go infinite searchmoves")
    check(go is not None and " g1f3" not in go, "the excluded move is left out of searchmoves")
    pvs = [a.split(" pv ")[1].split()[0] for a in answers if " pv " in a]
    check(pvs and "g1f3" not in pvs, "no line starts with the excluded move: %s" % pvs)
    check(answers and answers[-1].startswith("bestmove") and not answers[-1].startswith("bestmove g1f3"),
          "the bestmove after exclude is another move")
    go, answers = search("go nodes")
    check(go is not None, "the node budget reached the engine")
    depths = [int(a.split()[2]) for a in answers if a.startswith("info depth ")]
    check(answers and answers[-1].startswith("bestmove ") and answers[-1] != "bestmove 0000",
          "a move under the node budget")
    check(depths and max(depths) <= 3, "the weakest rating searches a few plies only: %s" % depths)

    if not failures:
        shutil.rmtree(home, ignore_errors=True)
    for failure in failures:
        print("FAILED:", failure)
    if failures:
        print("polyglot's log:", log)
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
