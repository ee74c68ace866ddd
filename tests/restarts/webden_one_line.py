#!/usr/bin/python3
"""Two or three leaders (--leaders), each in a program folder of his own, through a save-over, a site put back to the
host's copy with the leader who uploaded last opening first and then with another first, an exit killed once its
upload was in place, and a long absence: whatever each answers, the next openings find one line again. Each box that
gives up entries names them, and the pack that an opening replaces is kept in a backup from which File > Restore Data
Files brings them back. At the end every computer, and a newly joined one, holds the same scouts and adults by name."""
import os

from scene import Scene, Unexpected
from webden_leaders import (ANN, BOB, adds, copy_folder, exit_killed_after_upload, free_the_lock, holds, initialize,
                            join, kept_backups, member, restores, shows, sides, to_front)

CY = ("Cy Chil", "cy@pack.test")
DEE = ("Dee Den", "dee@pack.test")
HEALED = "was told of your upload and chose to write over it"
OLDER = "Would you like to replace the pack on this computer with the site's older copy?"
APART = "Would you like to replace the pack on this computer with the site's copy?"
LOCKED = "The Webden database is currently locked. Would you like to open the database in read-only mode?"
TOM, ADA, NAN, SAM = member("Smith", "Tom"), member("Adams", "Ada", "adult"), member("Jones", "Nan", "adult"), \
    member("Brown", "Sam")
CAL, BO, DOT, EVE, FAY, GUS = (member(*name) for name in [("Cole", "Cal"), ("Bell", "Bo"), ("Dunn", "Dot"),
                                                          ("Earl", "Eve"), ("Finn", "Fay"), ("Gray", "Gus")])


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


def opens_weighing(scene, home, title, names, question, answer):
    """The leader's opening weighs both sides in the box of that title, which names what each lacks; he answers."""
    desk = scene.desktop
    desk.use(scene.start(home))
    for line in names:
        shows(scene, title, line)
    desk.answer(question, answer)
    if answer == "No":
        scene.opened("Pack 57")


def evening(scene, home, pack, *entries, answers=()):
    """An evening that opens the pack without a question, or with these answers, finds it whole and adds entries."""
    scene.evening(home, answers=answers)
    holds(scene, pack)
    for entry in entries:
        pack = adds(scene, pack, entry)
    scene.leave()
    return pack


def replaced_and_kept(scene, home, before, names):
    """The site's copy has replaced the leader's pack, which is kept in a backup of its own (beside those before): the
    box says where, and names what each side lacks. Gives the backup's folder."""
    shows(scene, "Webden Database", "The pack that was on this computer is kept in a backup in")
    kept = [folder for folder in kept_backups(home) if folder not in before]
    if len(kept) != 1:
        raise Unexpected(f"{home} keeps {kept} since the opening, not the one backup of the pack that it replaced")
    for line in [f"kept in a backup in {kept[0]}: File > Restore Data Files", *names]:
        shows(scene, "Webden Database", line)
    scene.desktop.answer("The pack that was on this computer is kept in a backup in")
    scene.opened("Pack 57")
    return kept[0]


def heals(scene, home, mine, sites):
    """The leader's opening, where another leader wrote over his upload: his pack, which holds mine, is kept in a
    backup, what each side lacks is named, and the site's, which holds sites, replaces it. Gives the backup's folder."""
    before = kept_backups(home)
    scene.desktop.use(scene.start(home))
    shows(scene, "Webden Database", HEALED)
    folder = replaced_and_kept(scene, home, before, sides(site=sites - mine, here=mine - sites))
    holds(scene, sites)
    return folder


with Scene("webden-one-line") as scene:
    desk = scene.desktop
    three = scene.options.leaders == 3
    killing = scene.path("kill.pid")
    port = scene.serve("ftp", scene.path("site"), "--kill-after", "RNTO LN4Data.bak", "--nth", "0", "--kill-pid-file",
                       killing)
    site = scene.path("site", "pack57")
    os.makedirs(site)
    ann, bob, cy, dee = (scene.home(name) for name in ("ann", "bob", "cy", "dee"))
    # The leader who opens after the put-back first though another uploaded last, and who reads the killed upload.
    other = cy if three else ann
    # Whose pack an opening replaced, from which folder a restore brings it back, and what it held.
    given_up = []

    initialize(scene, port, ann, ANN)
    pack = adds(scene, adds(scene, set(), TOM), ADA)
    scene.leave()
    for home, contact in [(bob, BOB), *([(cy, CY)] if three else [])]:
        join(scene, port, home, contact)
        holds(scene, pack)
        scene.leave()

    # The save-over: Ann adds Nan; the lock is freed and Bob adds Sam; Ann saves over Bob's lock, then Bob over her
    # upload. Bob's upload stands: Ann's next opening names Nan, keeps her pack in a backup and takes Bob's.
    annRun = scene.evening(ann)
    anns = adds(scene, pack, NAN)
    free_the_lock(scene)
    bobRun = scene.evening(bob)
    pack = adds(scene, pack, SAM)
    exits_with_save(scene, annRun, "Another person has locked the Webden database since you downloaded it.")
    exits_with_save(scene, bobRun, "Another leader has uploaded the Webden database since you downloaded it.",
                    "Webden Database Locked")
    given_up.append((ann, heals(scene, ann, anns, pack), anns))
    scene.leave()

    # The host keeps a copy; the other leader adds Cal, then Bob Bo; the host puts his copy back. Bob, who uploaded
    # last, opens first: he is told, keeps his pack, and his exit uploads it; the other takes it without a word.
    copy_folder(site, scene.path("kept"))
    pack = evening(scene, other, pack, CAL)
    pack = evening(scene, bob, pack, BO)
    copy_folder(scene.path("kept"), site)
    opens_weighing(scene, bob, "Older Webden Database", sides(here=[BO, CAL]), OLDER, "No")
    scene.leave()
    evening(scene, other, pack)

    # Again, and now the other opens first: he keeps his pack and adds Fay. Bob's pack holds Eve, which the other's
    # upload lacks, and the other's Fay, which his lacks: he is asked with both sides named.
    copy_folder(site, scene.path("kept"))
    pack = evening(scene, other, pack, DOT)
    bobs = evening(scene, bob, pack, EVE)
    copy_folder(scene.path("kept"), site)
    opens_weighing(scene, other, "Older Webden Database", sides(here=[DOT]), OLDER, "No")
    others = adds(scene, pack, FAY)
    scene.leave()
    before = kept_backups(bob)
    if three:
        # Bob keeps his pack, giving up Fay, and his exit writes over the other's upload: the other's next opening
        # names Fay, keeps his pack in a backup and takes Bob's.
        opens_weighing(scene, bob, "Webden Database Uploaded Apart", sides(site=[FAY], here=[EVE]), APART, "No")
        holds(scene, bobs)
        scene.leave()
        given_up.append((other, heals(scene, other, others, bobs), others))
        scene.leave()
        pack = bobs
    else:
        # Bob takes the other's upload, giving up Eve, which a backup keeps; his exit uploads it, and the other's next
        # opening takes that without a word.
        opens_weighing(scene, bob, "Webden Database Uploaded Apart", sides(site=[FAY], here=[EVE]), APART, "Yes")
        given_up.append((bob, replaced_and_kept(scene, bob, before, sides(site=[FAY], here=[EVE])), bobs))
        holds(scene, others)
        scene.leave()
        pack = evening(scene, other, others)

    # Bob adds Gus, and his exit is killed once its upload is in place. The other reads that upload while Bob's lock
    # stands; Bob's next opening goes on with his files and uploads them, and the other's takes that without a word.
    bobRun = scene.evening(bob)
    pack = adds(scene, pack, GUS)
    exit_killed_after_upload(scene, bobRun, killing)
    scene.evening(other, read_only=True, answers=[(f"Locked By:  {BOB[0]}", "OK"), (LOCKED, "Yes")])
    holds(scene, pack)
    scene.leave()
    evening(scene, bob, pack,
            answers=[("You did not upload your database the last time you exited the program", "Yes")])
    evening(scene, other, pack)

    # Ann is away while the others upload seventeen times. Then every computer, and Dee's, new to the site, holds the
    # same scouts and adults without a question.
    for night in range(17):
        evening(scene, [bob, other][night % 2] if three else bob, pack)
    for home in (ann, bob, *([cy] if three else [])):
        evening(scene, home, pack)
    join(scene, port, dee, DEE)
    holds(scene, pack)
    scene.leave()

    # What each box gave up is in the backup that its opening kept: a restore brings back the pack that it replaced,
    # and its exit writes over the upload that the restore replaced. So the next opening of each other computer that
    # holds that upload keeps its pack in a backup, names what each side lacks, and takes the restored pack.
    restored = None
    for home, folder, held in given_up:
        if restored:
            heals(scene, home, pack, restored)
        else:
            scene.evening(home)
        restores(scene, folder)
        holds(scene, held)
        scene.leave()
        restored = held
    heals(scene, dee, pack, restored)
    scene.leave()
