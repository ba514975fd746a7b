#!/usr/bin/env python3
"""The width the texts of --at and --bill fit: on a terminal, the width the terminal gives (else
COLUMNS, and never less than 80 columns); on a pipe, 80 columns whatever COLUMNS says. A line's
width counts each East Asian wide or ambiguous character as two columns.

Usage: terminal_width.py PROGRAM SOURCE_DIR
"""

import fcntl
import os
import select
import struct
import subprocess
import sys
import termios
import tty
import unicodedata

PROGRAM = sys.argv[1]
SOURCE = sys.argv[2]
RANKING = ["-r", "kanto", "-f", "hokkaido", "-t", "hokkaido", "-l", "fixed", "-s", "3600",
           "--at", "平日 18:30", "-u"]
BILL = ["--bill", os.path.join(SOURCE, "examples", "calls.csv"), "-p", "ドコモ 800MHz プランA",
        "-u"]


def width(line):
    return sum(2 if unicodedata.east_asian_width(c) in "WFA" else 1 for c in line)


def run(arguments, columns_of_terminal, columns_variable):
    """The program's standard output, on a terminal of the given width (None: a pipe)."""
    env = {k: v for k, v in os.environ.items() if k != "COLUMNS"}
    if columns_variable is not None:
        env["COLUMNS"] = str(columns_variable)
    if columns_of_terminal is None:
        done = subprocess.run([PROGRAM, *arguments], stdin=subprocess.DEVNULL,
                              capture_output=True, env=env, check=True)
        return done.stdout.decode("utf-8")
    reader, writer = os.openpty()
    tty.setraw(writer)
    fcntl.ioctl(writer, termios.TIOCSWINSZ, struct.pack("HHHH", 24, columns_of_terminal, 0, 0))
    process = subprocess.Popen([PROGRAM, *arguments], stdin=subprocess.DEVNULL, stdout=writer,
                               stderr=subprocess.DEVNULL, env=env)
    os.close(writer)
    output = b""
    while True:
        ready, _, _ = select.select([reader], [], [], 20)
        if not ready:
            process.kill()
            raise SystemExit("the program did not finish")
        try:
            data = os.read(reader, 65536)
        except OSError:
            data = b""
        if not data:
            break
        output += data
    process.wait()
    os.close(reader)
    return output.decode("utf-8")


failed = False
# (terminal columns or None for a pipe, COLUMNS or None, the width expected)
cases = [
    (100, None, 100),
    (160, 90, 160),   # the terminal's own width comes first
    (0, 120, 120),    # a terminal that gives no width: COLUMNS
    (0, None, 80),
    (60, None, 80),   # never narrower than 80
    (None, 200, 80),  # a pipe: 80, whatever COLUMNS says
]
for arguments in (RANKING, BILL):
    for terminal, variable, expected in cases:
        text = run(arguments, terminal, variable)
        lines = text.replace("\r\n", "\n").split("\n")
        widest = max(width(line) for line in lines)
        # Wider than 80 shows that a width above 80 was taken.
        if widest > expected or (expected > 80) != (widest > 80):
            print(f"{arguments[0]} on terminal {terminal}, COLUMNS {variable}: widest line "
                  f"{widest} columns, expected up to {expected}")
            failed = True
sys.exit(1 if failed else 0)
