#!/usr/bin/env python3
"""What --svg does to whatever stands at the name it is given, run after run of the program
itself in a temporary folder: a new file, a plain file, links, a named pipe, a device, a
folder where nothing may be made, the log being read, a file of another user.

Each case checks the exit status, that the picture went where a person expects (the same
bytes as --svg=- gives), that what stood at the name is still what it was (a link stays a
link, a pipe a pipe, a device a device, a mode its mode), that a failure is one line that
begins with "tarivo:" and that no new file is left behind.

The cases that need the superuser (a device node, a user without rights) say why they did
not run where they cannot, and the script then ends with status 77, which CTest shows as a
skipped test: no case is skipped silently.

Usage: output_targets.py PROGRAM
"""
import os
import pwd
import resource
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import threading

PROGRAM = os.path.abspath(sys.argv[1])
CALL = ["-f", "osaka", "-t", "tokyo", "-l", "mobile", "-s", "75"]
LOG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples", "calls.csv")
failures = []
skipped = []


def run(arguments, cwd, stdin=None, user=None, before=None):
    command = [PROGRAM, *arguments]
    if user is not None:  # as another user, with no groups of root's
        command = ["setpriv", f"--reuid={user}", f"--regid={user}", "--clear-groups", *command]
    result = subprocess.run(command, cwd=cwd, stdin=stdin or subprocess.DEVNULL,
                            capture_output=True, env={**os.environ, "LC_ALL": "C.UTF-8"},
                            timeout=60, preexec_fn=before)
    return result.returncode, result.stdout, result.stderr.decode("utf-8", "replace")


def check(name, condition, detail=""):
    if not condition:
        failures.append(f"{name}: {detail}")


def names_in(folder):
    return sorted(os.listdir(folder))


def expect_failure(name, status, errors, reason):
    check(name, status == 1, f"status {status}")
    check(name, errors.count("\n") == 1 and errors.startswith("tarivo: ") and reason in errors,
          f"message {errors!r}")


def main():
    status, picture, _ = run([*CALL, "--svg=-"], "/")
    assert status == 0 and picture.startswith(b"<?xml"), "the picture on standard output"
    root = tempfile.mkdtemp(prefix="output-targets-")
    os.chmod(root, 0o755)
    old_mask = os.umask(0o027)
    try:
        cases(root, picture)
    finally:
        os.umask(old_mask)
        shutil.rmtree(root, ignore_errors=True)


def folder_for(root, name):
    folder = os.path.join(root, name)
    os.mkdir(folder)
    os.chmod(folder, 0o755)
    return folder


def cases(root, picture):
    # No file: made with the mode `>` gives, 0666 less the umask.
    folder = folder_for(root, "new")
    status, _, errors = run([*CALL, "--svg=chart.svg"], folder)
    check("new file", status == 0 and open(os.path.join(folder, "chart.svg"), "rb").read() == picture,
          f"status {status} {errors}")
    check("new file", stat.S_IMODE(os.stat(os.path.join(folder, "chart.svg")).st_mode) == 0o640,
          "mode is not 0666 less the umask 027")
    check("new file", names_in(folder) == ["chart.svg"], f"left {names_in(folder)}")

    # A plain file of mode 600: replaced, the mode kept.
    folder = folder_for(root, "plain")
    path = os.path.join(folder, "mine.svg")
    with open(path, "w") as old:
        old.write("old")
    os.chmod(path, 0o600)
    status, _, _ = run([*CALL, "--svg=mine.svg"], folder)
    check("plain file", status == 0 and open(path, "rb").read() == picture, f"status {status}")
    check("plain file", stat.S_IMODE(os.stat(path).st_mode) == 0o600, "mode not kept")
    check("plain file", names_in(folder) == ["mine.svg"], f"left {names_in(folder)}")

    # A link, and a chain of two links into another folder: the links stay, the file they
    # lead to is written.
    folder = folder_for(root, "links")
    elsewhere = folder_for(root, "elsewhere")
    with open(os.path.join(elsewhere, "real.svg"), "w") as old:
        old.write("old")
    os.symlink("../elsewhere/real.svg", os.path.join(folder, "second.svg"))
    os.symlink("second.svg", os.path.join(folder, "first.svg"))
    for name in ("second.svg", "first.svg"):
        with open(os.path.join(elsewhere, "real.svg"), "w") as old:
            old.write("old")
        status, _, errors = run([*CALL, f"--svg={name}"], folder)
        check(f"link {name}", status == 0, f"status {status} {errors}")
        check(f"link {name}", os.path.islink(os.path.join(folder, "first.svg")) and
              os.path.islink(os.path.join(folder, "second.svg")), "a link was replaced")
        check(f"link {name}", open(os.path.join(elsewhere, "real.svg"), "rb").read() == picture,
              "the file the link leads to was not written")
        check(f"link {name}", names_in(elsewhere) == ["real.svg"], f"left {names_in(elsewhere)}")

    # A link to a file that does not exist yet: the file is made.
    folder = folder_for(root, "dangling")
    os.symlink("made.svg", os.path.join(folder, "link.svg"))
    status, _, _ = run([*CALL, "--svg=link.svg"], folder)
    check("dangling link", status == 0 and os.path.islink(os.path.join(folder, "link.svg")) and
          open(os.path.join(folder, "made.svg"), "rb").read() == picture, f"status {status}")

    # A named pipe with a reader: the bytes come through, the pipe stays a pipe.
    folder = folder_for(root, "pipe")
    path = os.path.join(folder, "pipe.svg")
    os.mkfifo(path)
    received = []
    reader = threading.Thread(target=lambda: received.append(open(path, "rb").read()))
    reader.start()
    status, _, _ = run([*CALL, "--svg=pipe.svg"], folder)
    reader.join(timeout=30)
    check("named pipe", status == 0 and received == [picture], f"status {status}")
    check("named pipe", stat.S_ISFIFO(os.lstat(path).st_mode) and names_in(folder) == ["pipe.svg"],
          "the pipe was replaced")

    # A device that answers "no space left" (the kernel's full device, made in the folder).
    folder = folder_for(root, "device")
    path = os.path.join(folder, "full")
    try:
        os.mknod(path, 0o666 | stat.S_IFCHR, os.makedev(1, 7))
    except OSError as error:
        skipped.append(f"a device node: it cannot be made here ({error.strerror})")
    else:
        status, _, errors = run([*CALL, "--svg=full"], folder)
        expect_failure("full device", status, errors, "No space left on device")
        check("full device", stat.S_ISCHR(os.lstat(path).st_mode) and names_in(folder) == ["full"],
              "the device node was replaced")

    # A write that fails half-way (files may not grow beyond 4 KiB): the old file as it was,
    # nothing new left.
    folder = folder_for(root, "limit")
    path = os.path.join(folder, "old.svg")
    with open(path, "w") as old:
        old.write("old")

    def small_files():
        resource.setrlimit(resource.RLIMIT_FSIZE, (4096, 4096))
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)

    status, _, errors = run([*CALL, "--svg=old.svg"], folder, before=small_files)
    expect_failure("a failed write", status, errors, "File too large")
    check("a failed write", open(path).read() == "old" and names_in(folder) == ["old.svg"],
          f"left {names_in(folder)}")

    # A folder: refused as `>` refuses it.
    folder = folder_for(root, "folder")
    status, _, errors = run([*CALL, f"--svg={folder}"], root)
    expect_failure("folder", status, errors, "Is a directory")

    # The log being read, by another path, and from standard input, and the answers read from
    # standard input: refused before anything is read or written.
    folder = folder_for(root, "log")
    path = os.path.join(folder, "calls.csv")
    shutil.copyfile(LOG, path)
    original = open(path, "rb").read()
    os.symlink("calls.csv", os.path.join(folder, "link.csv"))
    for arguments, stdin in ((["--bill", "calls.csv", "--svg=./calls.csv"], None),
                             (["--bill", "calls.csv", "--svg=link.csv"], None),
                             (["--bill", "-", "--svg=calls.csv"], open(path, "rb"))):
        status, output, errors = run(arguments, folder, stdin=stdin)
        check(f"log {arguments}", status == 2 and output == b"" and
              errors.startswith("tarivo: --svg: ") and errors.count("\n") == 1,
              f"status {status} {errors!r}")
        check(f"log {arguments}", open(path, "rb").read() == original, "the log was changed")
    answers = os.path.join(folder, "answers.txt")
    with open(answers, "w") as written:
        written.write("7\n27\n14\n2\n75\n")
    status, output, errors = run(["--svg=answers.txt"], folder, stdin=open(answers, "rb"))
    check("the answers", status == 2 and output == b"" and errors.startswith("tarivo: --svg: ") and
          open(answers).read() == "7\n27\n14\n2\n75\n", f"status {status} {errors!r}")

    # Names of 1 and of 255 bytes; an empty name.
    folder = folder_for(root, "names")
    for name in ("a", "b" * 251 + ".svg"):
        status, _, errors = run([*CALL, f"--svg={name}"], folder)
        check(f"name of {len(name)} bytes", status == 0 and
              open(os.path.join(folder, name), "rb").read() == picture, f"status {status} {errors}")
    status, output, errors = run([*CALL, "--svg="], folder)
    check("empty name", status == 2 and output == b"" and errors.startswith("tarivo: --svg: "),
          f"status {status} {errors!r}")

    # A user without rights: a folder where nothing may be made, and a read-only file of
    # another user in the user's own folder (a shell's `>` refuses both).
    if os.geteuid() != 0:
        skipped.append("a user without rights: the test cannot switch users unless run as root")
        return
    try:
        nobody = pwd.getpwnam("nobody").pw_uid
    except KeyError:
        skipped.append("a user without rights: there is no user 'nobody'")
        return
    folder = folder_for(root, "closed")
    os.chmod(folder, 0o555)
    status, _, errors = run([*CALL, "--svg=chart.svg"], folder, user=nobody)
    expect_failure("closed folder", status, errors, "Permission denied")
    check("closed folder", names_in(folder) == [], f"left {names_in(folder)}")

    folder = folder_for(root, "own")
    os.chown(folder, nobody, -1)
    path = os.path.join(folder, "theirs.svg")
    with open(path, "w") as theirs:
        theirs.write("theirs")
    os.chmod(path, 0o444)
    status, _, errors = run([*CALL, "--svg=theirs.svg"], folder, user=nobody)
    expect_failure("another user's file", status, errors, "Permission denied")
    check("another user's file", open(path).read() == "theirs" and
          os.stat(path).st_uid == 0 and names_in(folder) == ["theirs.svg"], "the file was replaced")


main()
for reason in skipped:
    print(f"not run: {reason}")
for failure in failures:
    print(f"FAILED {failure}")
if failures:
    sys.exit(1)
if skipped:
    sys.exit(77)
print("every target as a shell's > would treat it")
