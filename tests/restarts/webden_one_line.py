#!/usr/bin/python3
"""Three leaders, each in a program folder of his own, through a save-over, a site put back to the host's copy and a
long absence: whatever each answers, the next openings find one line again. Each box that gives up entries names them, and the pack
that an opening replaces is kept in a backup that File > Restore Data Files brings back. At the end every computer,
and a newly joined one, holds the same scouts."""
import glob
import os

from scene import Scene, Unexpected
from webden_leaders import (ANN, BOB, add_scout, copy_folder, free_the_lock, initialize, join, look, shows, to_front,
                            two_evenings)

CY = ("Cy Chil", "cy@pack.test")
DEE = ("Dee Den", "dee@pack.test")
HEALED = "was told of your upload and chose to write over it"
OLDER = "Would you like to replace the pack on this computer with the site's older copy?"
APART = "Would you like to replace the pack on this computer with the site's copy?"


def exits_with_save(scene, run, told, box=None):
    """The leader's exit, told that another has written since his download (in the box of that title, where it is
    one), saves over it."""
    desk = scene.desktop
    to_front(scene, run)
    desk.menu("File", "Exit")
    desk.answer("Backup database?", "No")
    if box:
        shows(scene, box, told)
    desk.answer(box or told, "Save")
    desk.wait(lambda: run.process.poll() is not None, "the end of the program", seconds=60)
    if run.process.returncode != 0:
        raise Unexpected(f"the program ended with code {run.process.returncode}")


def keeps_own_pack(scene, home, title, names, question, scouts):
    """The leader's opening weighs both sides in the box of that title, which names what they lack; he keeps his pack,
    and his exit uploads it."""
    desk = scene.desktop
    desk.use(scene.start(home))
    shows(scene, title, names)
    desk.answer(question, "No")
    scene.opened("Pack 57")
    look(scene, scouts)
    scene.leave()


def kept_backups(home):
    """The backups that openings kept of this leader's pack, each a folder that a restore takes."""
    return sorted(glob.glob(os.path.join(home, "Webden Backups", "*", "LN4Data.bak")))


with Scene("webden-one-line") as scene:
    desk = scene.desktop
    port = scene.serve("ftp", scene.path("site"))
    site = scene.path("site", "pack57")
    os.makedirs(site)
    ann, bob, cy, dee = (scene.home(name) for name in ("ann", "bob", "cy", "dee"))
    initialize(scene, port, ann, ANN)
    add_scout(scene, 0, "Smith", "Tom")
    scene.leave()
    for home, contact in ((bob, BOB), (cy, CY)):
        join(scene, port, home, contact)
        look(scene, 1)
        scene.leave()

    # The save-over: Ann adds Ned; the lock is freed and Bob adds Sam; Ann saves over Bob's lock, then Bob over her
    # upload. Bob's upload stands: Ann's next opening names Ned, keeps her pack in a backup and takes Bob's.
    annRun = scene.evening(ann)
    add_scout(scene, 1, "Jones", "Ned")
    free_the_lock(scene)
    bobRun = scene.evening(bob)
    add_scout(scene, 1, "Brown", "Sam")
    exits_with_save(scene, annRun, "Another person has locked the Webden database since you downloaded it.")
    exits_with_save(scene, bobRun, "Another leader has uploaded the Webden database since you downloaded it.",
                    "Webden Database Locked")
    desk.use(scene.start(ann))
    shows(scene, "Webden Database", HEALED)
    shows(scene, "Webden Database", "On this computer only: Jones, Ned (scout).")
    desk.answer(HEALED)
    scene.opened("Pack 57")
    look(scene, 2)
    scene.leave()
    if len(kept_backups(ann)) != 1:
        raise Unexpected(f"Ann's computer keeps {kept_backups(ann)}, not the one backup of her pack with Ned")

    # The host keeps a copy; Cy adds Cal, then Bob Bo; the host puts his copy back. Cy opens first and keeps his pack,
    # and his exit uploads it; Bob is asked with both sides named, keeps his, and his exit writes over Cy's; Cy's next
    # opening takes Bob's, which holds Cal, with his own pack kept.
    copy_folder(site, scene.path("kept"))
    two_evenings(scene, cy, (2, "Cole", "Cal"), bob, (3, "Bell", "Bo"))
    copy_folder(scene.path("kept"), site)
    keeps_own_pack(scene, cy, "Older Webden Database", "On this computer only: Cole, Cal (scout).", OLDER, 3)
    keeps_own_pack(scene, bob, "Webden Database Uploaded Apart", "On this computer only: Bell, Bo (scout).", APART, 4)
    scene.evening(cy, answers=[(HEALED, "OK")])
    look(scene, 4)
    scene.leave()

    # Ann has been away since her evening after the save-over; Bob's evenings bring the uploads since to twenty. Then
    # every computer, and Dee's, new to the site, holds the same four scouts without a question.
    for evening in range(14):
        scene.evening(bob)
        scene.leave()
    for home in (ann, bob, cy):
        scene.evening(home)
        look(scene, 4)
        scene.leave()
    join(scene, port, dee, DEE)
    look(scene, 4)
    scene.leave()
