#!/usr/bin/env python3
"""The pictures of --svg read with an XML parser: for a table of questions (with --at and
without, for the four bands) and for the example log, the document is well-formed SVG, its
title restates the question, and the figures in its data- attributes are the CSV table's for
the same question or log. Then writing the file: it takes the name whole, or on a failure
nothing is left and one line says why; on a terminal one line says where it went.

Usage: check_svg.py PROGRAM SOURCE_DIR
"""

import os
import pty
import resource
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svg_figures  # noqa: E402

PROGRAM = sys.argv[1]
# Messages follow the locale's character set: under C they are Shift-JIS, as the checks read them.
os.environ["LC_ALL"] = "C"
SOURCE = sys.argv[2]
LOG = os.path.join(SOURCE, "examples", "calls.csv")

# Answers to the five questions, and a moment: every kind of line, sister and roaming
# blocks, split rows, two- and four-column tables, half seconds, a length past 15 minutes
# (the scale runs to twice it) and the longest call priced.
QUESTIONS = [
    ("7\n27\n14\n2\n75\n", "平日 12:00"),
    ("7\n14\n27\n1\n60\n", "休日 21:30"),
    ("4\n1\n14\n3\n90.5\n", "1999-12-23 08:00"),
    ("1\n1\n1\n1\n61\n", "土 23:30"),
    ("4\n14\n14\n1\n1234.5\n", "平日 11:45"),
    ("11\n47\n40\n2\n0.5\n", "日 5:00"),
    ("6\n23\n24\n2\n31622400\n", "平日 18:59"),
]

faults = []


def fault(what):
    faults.append(what)
    print("FAIL:", what)


def picture(arguments, answers=""):
    status, output, errors = svg_figures.run(PROGRAM, arguments + ["--svg=-"], answers)
    if status != 0 or (errors and not answers):
        fault(f"{arguments}: status {status}, standard error {errors[:200]!r}")
    if not output.startswith(b'<?xml version="1.0" encoding="UTF-8"?>\n<svg '):
        fault(f"{arguments}: the output is not the SVG document alone")
    try:
        output.decode("utf-8")
        return output, svg_figures.figures_of_document(output)
    except (UnicodeDecodeError, svg_figures.ElementTree.ParseError, AssertionError) as error:
        fault(f"{arguments}: not well-formed SVG in UTF-8: {error}")
        return output, []


def ranking_csv(answers, moment):
    status, output, _ = svg_figures.run(PROGRAM, ["--csv", "-u", "--at", moment], answers)
    if status != 0:
        fault(f"the CSV ranking for {moment} failed")
    return svg_figures.csv_records(output)


for answers, moment in QUESTIONS:
    name = answers.replace("\n", " ").strip()
    document, figures = picture(["--at", moment], answers)
    records = ranking_csv(answers, moment)
    for problem in svg_figures.check_call_figures(figures, records):
        fault(f"{name} at {moment}: {problem}")
    title = svg_figures.title_of_document(document) if figures else ""
    if records and (records[0]["calling_prefecture"] not in title
                    or records[0]["called_prefecture"] not in title):
        fault(f"{name}: the title {title!r} does not restate the question")

    document, figures = picture([], answers)
    panels = svg_figures.of_class(figures, "panel")
    if [p["data"]["moment"] for p in panels] != ["平日 12:00", "平日 20:00", "休日 12:00",
                                                  "平日 02:00"]:
        fault(f"{name}: panels {[p['data'] for p in panels]}")
    for panel in panels:
        moment = panel["data"]["moment"]
        for problem in svg_figures.check_call_figures(figures, ranking_csv(answers, moment),
                                                      moment):
            fault(f"{name}, panel {moment}: {problem}")

# A call longer than the longest priced: no picture, and the range error line goes to
# standard error, as with --csv.
status, output, errors = svg_figures.run(PROGRAM, ["--svg=-", "-u"], "7\n27\n14\n2\n1e12\n")
if status != 1 or output or not errors.endswith("エラー: 範囲外の数値です。\n".encode()):
    fault(f"a call too long: status {status}, output {output[:80]!r}, stderr {errors[-80:]!r}")

# The bills of the example log, all plans, the first five ranks, and beside the current plan.
for extra in ([], ["--top", "5"], ["--current", "ドコモ 800MHz プランA"]):
    _, figures = picture(["--bill", LOG] + extra)
    status, output, _ = svg_figures.run(PROGRAM, ["--bill", LOG, "--csv", "-u"] + extra)
    for problem in svg_figures.check_bill_figures(figures, svg_figures.csv_records(output)):
        fault(f"bills {extra}: {problem}")

# The picture written to a file, beside the report: the report is unchanged, the file is
# the same picture as on standard output, no other file is left, and nothing is said on
# standard error away from a terminal.
ARGUMENTS = ["-f", "大阪", "-t", "東京", "-l", "携帯", "-s", "75", "--at", "平日 12:00"]
_, plain_report, _ = svg_figures.run(PROGRAM, ARGUMENTS)
on_output, _ = picture(ARGUMENTS)
with tempfile.TemporaryDirectory() as folder:
    path = os.path.join(folder, "call.svg")
    status, report, errors = svg_figures.run(PROGRAM, ARGUMENTS + ["--svg=" + path])
    if status != 0 or report != plain_report or errors:
        fault(f"with --svg=FILE: status {status}, the report changed or stderr {errors!r}")
    with open(path, "rb") as written:
        if written.read() != on_output:
            fault("the file holds another picture than standard output")
    if os.listdir(folder) != ["call.svg"]:
        fault(f"files left beside the picture: {os.listdir(folder)}")
    if oct(os.stat(path).st_mode & 0o777) != oct(0o666 & ~0o022):
        fault(f"the picture's mode is {oct(os.stat(path).st_mode & 0o777)} under umask 022")

    # On a terminal, one line names the file.
    leader, follower = pty.openpty()
    done = subprocess.run([PROGRAM] + ARGUMENTS + ["-u", "--svg=" + path], stdin=subprocess.DEVNULL,
                          stdout=subprocess.DEVNULL, stderr=follower, timeout=60, check=False)
    os.close(follower)
    said = os.read(leader, 4096).decode("utf-8")
    os.close(leader)
    if done.returncode != 0 or said.replace("\r\n", "\n") != f"図を {path} に書きました\n":
        fault(f"on a terminal: status {done.returncode}, said {said!r}")

    # A file that cannot be written: status 1, one line naming it and why, nothing left, and
    # a file of the name left as it was.
    missing = os.path.join(folder, "no-such-folder", "call.svg")
    status, _, errors = svg_figures.run(PROGRAM, ARGUMENTS + ["--svg=" + missing])
    if status != 1 or errors.decode("cp932") != (
            f"tarivo: 図を {missing} に書けません (No such file or directory)\n"):
        fault(f"a missing folder: status {status}, stderr {errors!r}")
    os.mkdir(os.path.join(folder, "taken"))
    taken = os.path.join(folder, "taken")
    status, _, errors = svg_figures.run(PROGRAM, ARGUMENTS + ["--svg=" + taken])
    if status != 1 or b"taken" not in errors or errors.count(b"\n") != 1:
        fault(f"a name taken by a folder: status {status}, stderr {errors!r}")

    def small_files():
        resource.setrlimit(resource.RLIMIT_FSIZE, (4096, 4096))
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)

    with open(path, "wb") as old:
        old.write(b"the picture before")
    done = subprocess.run([PROGRAM] + ARGUMENTS + ["--csv", "--top", "1", "--svg=" + path],
                          capture_output=True, preexec_fn=small_files, timeout=60, check=False)
    if done.returncode != 1 or done.stderr.count(b"\n") != 1 or b"call.svg" not in done.stderr:
        fault(f"a write that fails: status {done.returncode}, stderr {done.stderr!r}")
    with open(path, "rb") as kept:
        if kept.read() != b"the picture before":
            fault("a failed write changed the file of that name")
    if sorted(os.listdir(folder)) != ["call.svg", "taken"]:
        fault(f"a failed write left files: {os.listdir(folder)}")

print(f"{len(faults)} faults")
sys.exit(1 if faults else 0)
