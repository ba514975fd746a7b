#!/usr/bin/env python3
"""The bytes the program writes to terminals, under each locale and option, compared with what
it writes to pipes.

Standard output and standard error are each given a pseudo-terminal of their own (in raw
mode, so that the terminal changes no byte) or a pipe, and the answers come from a pipe.
Through pipes the program writes Shift-JIS under every locale; a terminal gets the same text
in UTF-8 when the locale's character set is UTF-8 (LC_ALL, then LC_CTYPE, then LANG decide),
each stream on its own; where that locale is not installed, its name tells. --utf-8 and
--shift-jis decide for every stream, and TARIVO_ENCODING where the command line names neither.

Usage: terminal_bytes.py PROGRAM
"""

import os
import select
import subprocess
import sys
import tty

PROGRAM = sys.argv[1]
ANSWERS = b"7\n27\n14\n2\n75\n"


def environment(**variables):
    """The caller's environment without any locale or encoding variable, and the given ones."""
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE", "TARIVO_ENCODING")}
    env.update(variables)
    return env


def run(arguments, env, output_on_terminal, prompts_on_terminal):
    """Runs the program; gives (standard output, standard error, exit status) as bytes."""
    streams = []  # (name, read end, write end given to the program)
    for name, on_terminal in (("out", output_on_terminal), ("err", prompts_on_terminal)):
        if on_terminal:
            reader, writer = os.openpty()
            tty.setraw(writer)
        else:
            reader, writer = os.pipe()
        streams.append((name, reader, writer))
    process = subprocess.Popen([PROGRAM, *arguments], stdin=subprocess.PIPE,
                               stdout=streams[0][2], stderr=streams[1][2], env=env)
    for _, _, writer in streams:
        os.close(writer)
    process.stdin.write(ANSWERS)
    process.stdin.close()
    collected = {name: b"" for name, _, _ in streams}
    open_readers = {reader: name for name, reader, _ in streams}
    while open_readers:
        ready, _, _ = select.select(list(open_readers), [], [], 10)
        if not ready:
            process.kill()
            raise SystemExit("the program did not finish")
        for reader in ready:
            try:
                data = os.read(reader, 65536)
            except OSError:  # a terminal whose other end has closed
                data = b""
            if data:
                collected[open_readers[reader]] += data
            else:
                os.close(reader)
                del open_readers[reader]
    status = process.wait(timeout=10)
    return collected["out"], collected["err"], status


def utf8(shift_jis):
    """What the C library's CP932 converter makes of the program's Shift-JIS."""
    return subprocess.run(["iconv", "-f", "CP932", "-t", "UTF-8"], input=shift_jis,
                          stdout=subprocess.PIPE, check=True).stdout


def main():
    plain_out, plain_err, status = run([], environment(LC_ALL="C"), False, False)
    if status != 0 or b"\x82" not in plain_out:
        raise SystemExit("the program did not write its Shift-JIS report through pipes")
    sjis = {"out": plain_out, "err": plain_err}
    converted = {"out": utf8(plain_out), "err": utf8(plain_err)}

    # (what, arguments, locale variables, output on a terminal, prompts on a terminal,
    #  expected encoding of standard output, of standard error)
    cases = [
        ("pipes under a UTF-8 locale", [], {"LC_ALL": "C.UTF-8"}, False, False,
         "sjis", "sjis"),
        ("terminals under LANG=C", [], {"LANG": "C"}, True, True, "sjis", "sjis"),
        ("terminals without a locale", [], {}, True, True, "sjis", "sjis"),
        ("terminals under LANG=C.UTF-8", [], {"LANG": "C.UTF-8"}, True, True,
         "utf8", "utf8"),
        ("terminals under LC_CTYPE=C.UTF-8", [], {"LANG": "C", "LC_CTYPE": "C.UTF-8"},
         True, True, "utf8", "utf8"),
        ("terminals under LC_ALL=C, LANG=C.UTF-8", [], {"LC_ALL": "C", "LANG": "C.UTF-8"},
         True, True, "sjis", "sjis"),
        ("the report to a pipe, the questions on a terminal", [], {"LANG": "C.UTF-8"},
         False, True, "sjis", "utf8"),
        ("the report on a terminal, the questions to a pipe", [], {"LANG": "C.UTF-8"},
         True, False, "utf8", "sjis"),
        ("--shift-jis on terminals under LANG=C.UTF-8", ["--shift-jis"],
         {"LANG": "C.UTF-8"}, True, True, "sjis", "sjis"),
        ("--utf-8 through pipes under LANG=C", ["--utf-8"], {"LANG": "C"}, False, False,
         "utf8", "utf8"),
        ("terminals under a UTF-8 locale that is not installed", [],
         {"LANG": "xx_YY.UTF-8"}, True, True, "utf8", "utf8"),
        ("terminals under a locale that is not installed and not UTF-8", [],
         {"LANG": "xx_YY.EUC-JP"}, True, True, "sjis", "sjis"),
        ("TARIVO_ENCODING=utf-8 through pipes", [], {"LANG": "C", "TARIVO_ENCODING": "utf-8"},
         False, False, "utf8", "utf8"),
        ("TARIVO_ENCODING=shift-jis on terminals under LANG=C.UTF-8", [],
         {"LANG": "C.UTF-8", "TARIVO_ENCODING": "shift-jis"}, True, True, "sjis", "sjis"),
        ("TARIVO_ENCODING=auto on terminals under LANG=C.UTF-8", [],
         {"LANG": "C.UTF-8", "TARIVO_ENCODING": "auto"}, True, True, "utf8", "utf8"),
        ("--shift-jis over TARIVO_ENCODING=utf-8", ["--shift-jis"],
         {"LANG": "C.UTF-8", "TARIVO_ENCODING": "utf-8"}, False, False, "sjis", "sjis"),
        ("--utf-8 over TARIVO_ENCODING=shift-jis", ["-u"],
         {"LANG": "C", "TARIVO_ENCODING": "shift-jis"}, False, False, "utf8", "utf8"),
    ]
    failed = False
    for what, arguments, variables, out_terminal, err_terminal, out_kind, err_kind in cases:
        out, err, status = run(arguments, environment(**variables), out_terminal, err_terminal)
        expected = {"out": (sjis if out_kind == "sjis" else converted)["out"],
                    "err": (sjis if err_kind == "sjis" else converted)["err"]}
        for name, got in (("standard output", out), ("standard error", err)):
            key = "out" if name == "standard output" else "err"
            if got != expected[key]:
                print(f"{what}: {name} is not the expected {out_kind if key == 'out' else err_kind}"
                      f" ({len(got)} bytes, expected {len(expected[key])})")
                failed = True
        if status != 0:
            print(f"{what}: exit status {status}")
            failed = True
    sys.exit(1 if failed else 0)


main()
