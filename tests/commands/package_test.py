#!/usr/bin/env python3
"""Makes the Debian package from a build with cpack and checks it the way dpkg will see it:
the programs, data, help, manual pages, desktop entry, icons and file types under /usr; the
libraries and plugins it needs in Depends; a desktop entry that opens several game files and
names the PGN type; no test programs.

    package_test.py --cpack CPACK --build BUILD_FOLDER
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

WANTED = [
    "./usr/bin/velmor", "./usr/bin/velmor-cli", "./usr/bin/velmor-uci",
    "./usr/share/velmor/English.lng", "./usr/share/velmor/German.lng",
    "./usr/share/velmor/French.lng", "./usr/share/velmor/eco.dat",
    "./usr/share/velmor/pieces0.bmp", "./usr/share/velmor/help/100.html",
    "./usr/share/velmor/help/help.css",
    "./usr/share/man/man6/velmor.6", "./usr/share/man/man6/velmor-cli.6",
    "./usr/share/man/man6/velmor-uci.6",
    "./usr/share/applications/velmor.desktop", "./usr/share/mime/packages/velmor.xml",
    "./usr/share/icons/hicolor/48x48/apps/velmor.png",
    "./usr/share/icons/hicolor/scalable/apps/velmor.svg",
]
DEPENDS = ["libqt6widgets6", "libqt6gui6", "libqt6multimedia6", "libqt6printsupport6",
           "libqt6svg6", "libc6"]


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def deb_run(*args):
    done = subprocess.run(["dpkg-deb", *args], capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        fail(f"dpkg-deb {' '.join(args)}: {done.stderr}")
    return done.stdout


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cpack", required=True)
    parser.add_argument("--build", required=True)
    args = parser.parse_args()
    if shutil.which("dpkg-deb") is None or shutil.which("dpkg-shlibdeps") is None:
        print("SKIP: no dpkg-deb or dpkg-shlibdeps here")
        return 77
    work = tempfile.mkdtemp(prefix="velmor-package-")
    try:
        # 1. The package, made as a user makes it, into a folder of its own.
        done = subprocess.run([args.cpack, "-G", "DEB", "--config",
                               os.path.join(args.build, "CPackConfig.cmake"), "-B", work],
                              cwd=args.build, capture_output=True, text=True, timeout=280)
        debs = [name for name in os.listdir(work) if name.endswith(".deb")]
        if done.returncode != 0 or len(debs) != 1:
            fail(f"cpack made {debs}:\n{done.stdout}{done.stderr}")
        if not debs[0].startswith("velmor_") or not debs[0].endswith("_amd64.deb"):
            fail(f"the package is named {debs[0]}")
        deb = os.path.join(work, debs[0])
        # 2. What it holds.
        files = [line.split()[-1] for line in deb_run("--contents", deb).splitlines()]
        missing = [path for path in WANTED if path not in files]
        if missing:
            fail(f"the package lacks {missing}")
        strays = [path for path in files if "test" in os.path.basename(path)
                  or not path.startswith("./usr/")]
        if strays:
            fail(f"the package holds {strays}")
        # 3. What it needs.
        depends = deb_run("--field", deb, "Depends")
        lacking = [name for name in DEPENDS if name not in depends]
        if lacking:
            fail(f"Depends lacks {lacking}: {depends}")
        # 4. The desktop entry as installed: several files, the game types.
        deb_run("--extract", deb, os.path.join(work, "root"))
        with open(os.path.join(work, "root/usr/share/applications/velmor.desktop")) as entry:
            text = entry.read()
        for line in ("Exec=velmor %F", "Icon=velmor"):
            if line + "\n" not in text:
                fail(f"the desktop entry has no {line!r}")
        if "application/x-chess-pgn;" not in text or "application/x-velmor-game;" not in text:
            fail("the desktop entry does not name the PGN and Velmor game types")
        # 5. The programs as installed answer from their folder.
        done = subprocess.run([os.path.join(work, "root/usr/bin/velmor-cli"), "--version"],
                              capture_output=True, text=True, timeout=20)
        if done.returncode != 0 or not done.stdout.startswith("velmor-cli "):
            fail(f"the packaged velmor-cli says {done.stdout}{done.stderr}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("PASS: the Debian package holds the program and names what it needs")
    return 0


if __name__ == "__main__":
    sys.exit(main())
