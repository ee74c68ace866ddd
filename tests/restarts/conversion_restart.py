#!/usr/bin/python3
"""A new pack's leader converts his older edition's files, and the converter is killed as it writes the first adult.
Every later start says that the conversion did not finish and offers it again; the leader first declines and is told
what the pack holds, then converts again, and the disk is full at the adults: one box names the file. The third time it
finishes, from the same older files, which stay as they were, and the pack opens with nothing more said. Later a
restore of the pack's whole backup ends the offer of a conversion stopped once more."""
import argparse
import hashlib
import os
import shutil
import stat
import sys

from scene import Scene, Unexpected
from windows import Program

UNFINISHED = "The conversion of your data from your previous version did not finish"


def older_folder():
    parser = argparse.ArgumentParser()
    parser.add_argument("--older", required=True, help="a folder of edition 2006's active files")
    known, rest = parser.parse_known_args()
    sys.argv = [sys.argv[0], *rest]
    return known.older


def snapshot(folder):
    files = {}
    for root, _, names in os.walk(folder):
        for name in names:
            with open(os.path.join(root, name), "rb") as file:
                files[os.path.relpath(os.path.join(root, name), folder)] = hashlib.sha256(file.read()).hexdigest()
    return files


class Adopted:
    """The converter, which the program starts on its own: found by its program and working folder."""

    def __init__(self, pid):
        self.pid = pid
        self.returncode = None

    def poll(self):
        try:
            with open(f"/proc/{self.pid}/stat") as status:
                if status.read().rsplit(")", 1)[1].split()[0] != "Z":
                    return None
        except (FileNotFoundError, ProcessLookupError):
            pass
        self.returncode = -1
        return self.returncode

    def kill(self):
        try:
            os.kill(self.pid, 9)
        except ProcessLookupError:
            pass


def converters(program, home):
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            if os.readlink(f"/proc/{pid}/exe") == program and os.readlink(f"/proc/{pid}/cwd") == home:
                found.append(Adopted(int(pid)))
        except OSError:
            pass
    return found


older = older_folder()
with Scene("conversion") as scene:
    desk = scene.desktop
    built = os.path.dirname(os.path.realpath(scene.program))
    converter = os.path.join(built, "convertln")
    # The program starts the converter that stands beside it: here one that is killed as it writes the first adult
    # the first time that it runs, and finds the disk full there the second time.
    for name in ("lib", "share"):
        os.symlink(os.path.join(built, "..", name), scene.path(name))
    os.makedirs(scene.path("bin"))
    scene.program = scene.path("bin", "lanternova")
    shutil.copy(os.path.join(built, "lanternova"), scene.program)
    stand_in = scene.path("bin", "convertln")
    with open(stand_in, "w") as script:
        script.write(f"""#!/bin/sh
echo >> "$0.runs"
case $(wc -l < "$0.runs") in
1) mishap=signal=KILL ;;
2) mishap=error=ENOSPC ;;
*) exec "{converter}" "$@" ;;
esac
exec strace -f -qq -o /dev/null -e trace=pwrite64 -P "$1/AdultData.ln4" -e inject=pwrite64:$mishap:when=1 \\
    "{converter}" "$@"
""")
    os.chmod(stand_in, os.stat(stand_in).st_mode | stat.S_IXUSR)
    home = scene.home("akela")
    before = snapshot(older)
    adopted = []

    def converter_run():
        runs = desk.wait(lambda: converters(converter, home), "the converter", seconds=60)
        adopted.extend(runs)
        return desk.use(Program(runs[0]))

    def convert(again):
        run = converter_run()
        window = desk.expect("ConvertLN")
        if again:
            desk.shows("The last conversion did not finish", window)
        desk.press("OK", window)
        active = desk.expect("Convert Active Data Files")
        desk.fill("Location:", older, active)
        desk.press("Convert ACTIVE Files", active)
        return run

    try:
        # The first start of a new pack offers the conversion; the converter is killed at the adults.
        run = scene.start(home)
        desk.expect("Lanternova Setup")
        desk.fill("Pack Number:", "57")
        desk.press("OK")
        desk.answer("It appears that you are starting with an empty database", "Yes")
        desk.wait(lambda: run.process.poll() is not None, "the program to leave the pack to the converter")
        run = convert(again=False)
        desk.wait(lambda: run.process.poll() is not None, "the converter to be killed", seconds=120,
                  allowed=["Convert Active Data Files"])
        if not os.path.exists(os.path.join(home, "Conversion.pending")):
            raise Unexpected("the killed conversion left no mark")

        # The next start says so; the leader declines, and hears what the pack holds.
        run = desk.use(scene.start(home))
        desk.answer(UNFINISHED, "No")
        desk.answer("This pack holds only what the stopped conversion had written: 2 scouts and no adults.", "Yes")
        tips = desk.expect("Tip of the Day")
        desk.tick("Display tips at startup", False, tips)
        desk.press("Close", tips)
        scene.opened("Pack 57")
        scene.leave()

        # The start after that offers it again, and the disk is full at the adults: one box names the file, and the
        # conversion is still to be done.
        run = desk.use(scene.start(home))
        desk.answer(UNFINISHED, "Yes")
        desk.wait(lambda: run.process.poll() is not None, "the program to leave the pack to the converter")
        run = convert(again=True)
        desk.answer("This location currently contains data.", "Yes")
        desk.answer(f"The disk is full. There is no room for {home}/Data/AdultData.ln4 The conversion has stopped.",
                    seconds=120)
        desk.wait(lambda: run.process.poll() is not None, "the end of the converter", seconds=60)
        if not os.path.exists(os.path.join(home, "Conversion.pending")):
            raise Unexpected("the conversion that the full disk stopped left no mark")

        # The start after that offers it again, and this time it is done, from the same older files.
        run = desk.use(scene.start(home))
        desk.answer(UNFINISHED, "Yes")
        desk.wait(lambda: run.process.poll() is not None, "the program to leave the pack to the converter")
        run = convert(again=True)
        desk.answer("This location currently contains data.", "Yes")
        desk.answer("Active data conversion complete", seconds=120)
        desk.answer("Do you have any members in the archive that need to be converted?", "No")
        desk.answer("appears to have been successful")
        desk.wait(lambda: run.process.poll() is not None, "the end of the converter", seconds=60)
        if os.path.exists(os.path.join(home, "Conversion.pending")):
            raise Unexpected("the finished conversion left its mark")

        # Now the pack opens as it is, with nothing more said.
        scene.evening(home)
        scene.leave()
        if snapshot(older) != before:
            raise Unexpected("the older files changed")

        # A whole backup of the pack, and then a conversion stopped once more, which leaves its mark: the restore of
        # that backup replaces the pack whole, and ends the offer with it.
        scene.evening(home)
        stick = scene.path("stick")
        desk.menu("File", "Backup Data Files...")
        desk.fill("Backup Files To:", stick)
        desk.press("OK")
        desk.answer("Backup successful")
        scene.leave()
        mark = os.path.join(home, "Conversion.pending")
        with open(mark, "w") as pending:
            pending.write(f"2\n{older}\n")
        desk.use(scene.start(home))
        desk.answer(UNFINISHED, "No")
        desk.answer("This pack holds only what the stopped conversion had written", "Yes")
        scene.opened("Pack 57")
        desk.menu("File", "Restore Data Files...")
        desk.fill("Folder to Restore Files From:", stick)
        desk.press("OK")
        desk.answer("Restore files from backup made on", "Yes")
        desk.answer("Files successfully restored")
        scene.leave()
        if os.path.exists(mark):
            raise Unexpected("the restore of a whole backup left the stopped conversion's mark")
        scene.evening(home)
        scene.leave()
    finally:
        for process in adopted:
            process.kill()
