#!/usr/bin/env python3
"""Every message that is not the run's own output follows the locale's character set, wherever
it goes: the usage text, the version line, a refused command line, a call log that cannot be
read, a failed write, a failed read, and the notes on answers typed at a terminal. Each is
made through pipes under LC_ALL=C (Shift-JIS) and under LC_ALL=C.UTF-8 (UTF-8, the same
text), while the run's own output (the banner, the prompts) stays Shift-JIS under both.

Usage: message_encodings.py PROGRAM
"""

import os
import pty
import subprocess
import sys
import tempfile

PROGRAM = sys.argv[1]


def environment(locale):
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE", "TARIVO_ENCODING")}
    env["LC_ALL"] = locale
    return env


def utf8(shift_jis):
    """What the C library's CP932 converter makes of the program's Shift-JIS."""
    return shift_jis.decode("cp932").encode("utf-8")


def run(arguments, locale, stdin=b"", stdout=subprocess.PIPE, stdin_file=None):
    """Runs the program; gives (standard output, standard error, exit status)."""
    process = subprocess.run([PROGRAM, *arguments], input=None if stdin_file else stdin,
                             stdin=stdin_file, stdout=stdout, stderr=subprocess.PIPE,
                             env=environment(locale), timeout=30, check=False)
    return process.stdout or b"", process.stderr, process.returncode


def typed_at_a_terminal(locale, answers):
    """Runs the program with its answers typed on a pseudo-terminal and both outputs piped."""
    master, slave = pty.openpty()
    process = subprocess.Popen([PROGRAM], stdin=slave, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, env=environment(locale))
    os.close(slave)
    os.write(master, answers)
    out, err = process.communicate(timeout=30)
    os.close(master)
    return out, err, process.returncode


def main():
    failed = False

    def check(what, made):
        """`made(locale)` gives (the message, what else is expected to stay as it is)."""
        nonlocal failed
        sjis, sjis_rest = made("C")
        converted, converted_rest = made("C.UTF-8")
        if not any(byte >= 0x80 for byte in sjis):
            print(f"{what}: no Japanese text in the message under C: {sjis!r}")
            failed = True
            return
        sjis.decode("cp932")  # raises on text that is not Shift-JIS
        if converted != utf8(sjis):
            print(f"{what}: under C.UTF-8 the message is not the UTF-8 form of the one under C:"
                  f"\n  {converted!r}\n  {utf8(sjis)!r}")
            failed = True
        if converted_rest != sjis_rest:
            print(f"{what}: the run's own output differs between the locales")
            failed = True

    check("the usage text", lambda locale: (run(["--help"], locale)[0], b""))
    check("the version line", lambda locale: (run(["--version"], locale)[0], b""))
    check("a refused command line", lambda locale: (run(["--from=osaka"], locale)[1], b""))

    with tempfile.TemporaryDirectory() as work:
        log = os.path.join(work, "calls.csv")
        with open(log, "w", encoding="utf-8") as file:
            file.write("start,calling_prefecture,called_prefecture,line,seconds\n"
                       "1999-12-01 10:00,大坂,東京,携帯,75\n")
        check("a call log that cannot be read", lambda locale: (run(["--bill", log], locale)[1],
                                                                 run(["--bill", log], locale)[0]))

    def write_error(locale):
        with open("/dev/full", "wb") as full:
            _, err, _ = run(["-f", "osaka", "-t", "tokyo", "-l", "2", "-s", "75"], locale,
                            stdout=full)
        return err, b""
    check("a failed write", write_error)

    def read_error(locale):
        directory = os.open("/", os.O_RDONLY)
        try:
            out, err, _ = run([], locale, stdin_file=directory)
        finally:
            os.close(directory)
        # The error line follows the introduction and the menu, which stay Shift-JIS.
        for start in ("エラー".encode("cp932"), "エラー".encode("utf-8")):
            if start in err:
                prompts, _, message = err.rpartition(start)
                return start + message, (out, prompts)
        return b"", (out, err)
    check("a failed read", read_error)

    def notes(locale):
        out, err, status = typed_at_a_terminal(locale, "12\n7\n27\n14\n2\n75\n".encode())
        if status != 0:
            return b"", (status,)
        note = "1から11の番号で答えてください。\n"
        for encoded in (note.encode("cp932"), note.encode("utf-8")):
            if encoded in err:
                before, _, after = err.partition(encoded)
                return encoded, (out, before, after)
        return b"", (out, err)
    check("a note on an answer typed at a terminal", notes)

    sys.exit(1 if failed else 0)


main()
