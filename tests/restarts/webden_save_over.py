#!/usr/bin/python3
"""Two leaders, each in a program folder of his own, save over each other's lock on one Webden site. The site's
server holds the upload of the data file at the moment of the save, while the other leader opens the pack or a third
takes the lock: the site must stay locked while the upload goes, the upload must free no lock but its leader's own,
and a leader whose download is older than the site's last upload is told so before he saves over it."""
import os
import time

from scene import Scene, Unexpected
from webden_leaders import (ANN, BOB, add_scout, check_lock, free_the_lock, initialize, join_read_only, look, shows,
                            to_front)

HELD = "LN4Data.bak.new"
CY = ("Cy Chil", "cy@pack.test")


def lock_for(scene, contact):
    """The lock of a third leader, as his program writes it when it takes a freed site: its folder, then the record."""
    os.makedirs(scene.path("site", "pack57", "status.kvl.lock"), exist_ok=True)
    record = scene.path("site", "pack57", "status.kvl")
    with open(record, "rb") as status:
        content = bytearray(status.read())
    content[0:127] = bytes(127)
    content[0] = 1
    content[1:1 + len(contact[0])] = contact[0].encode()
    content[41:41 + len(contact[1])] = contact[1].encode()
    with open(record, "wb") as status:
        status.write(content)


def held_save(scene, box):
    """The exit's save over the box, with the server holding the upload of the data file until release()."""
    flag = scene.path("hold")
    open(flag, "w").close()
    scene.desktop.answer(box, "Save")
    deadline = time.monotonic() + 30
    while not os.path.exists(flag + ".held"):
        if time.monotonic() > deadline:
            raise Unexpected("the exit's upload of the data file did not begin")
        time.sleep(0.05)

    def release():
        os.remove(flag)
    return release


def exited(scene):
    run = scene.desktop.program.process
    scene.desktop.wait(lambda: run.poll() is not None, "the end of the program", seconds=60)
    if run.returncode != 0:
        raise Unexpected(f"the program ended with code {run.returncode}")


with Scene("webden-save-over") as scene:
    desk = scene.desktop
    os.makedirs(scene.path("site", "pack57"))
    port = scene.serve("ftp", scene.path("site"), "--hold", HELD, "--hold-flag", scene.path("hold"))
    ann, bob = scene.home("ann"), scene.home("bob")
    unlocked = "Another person has unlocked the Webden database since you downloaded it."
    locked = "Another person has locked the Webden database since you downloaded it."
    uploaded = "Another leader has uploaded the Webden database since you downloaded it."

    # Ann puts the pack on the site and adds a scout; the administrator then frees the site's lock.
    annRun = initialize(scene, port, ann, ANN)
    add_scout(scene, 0, "Smith", "Tom")
    free_the_lock(scene)

    # Ann saves over the freed lock. While her upload is held, Bob opens the pack: the site is hers until it is done.
    desk.menu("File", "Exit")
    desk.answer("Backup database?", "No")
    release = held_save(scene, unlocked)
    check_lock(scene, ANN)
    bobRun = join_read_only(scene, port, bob, BOB, ANN)
    release()
    desk.use(annRun)
    exited(scene)
    check_lock(scene, None)
    desk.use(bobRun)
    scene.leave()
    check_lock(scene, None)

    # Bob takes the lock and gets Ann's scout. The lock is freed again, and Ann takes it with the same pack.
    scene.evening(bob)
    check_lock(scene, BOB)
    add_scout(scene, 1, "Jones", "Cal")
    bobRun = desk.program
    free_the_lock(scene)
    annRun = scene.evening(ann)
    check_lock(scene, ANN)
    add_scout(scene, 1, "Brown", "Ben")

    # Bob saves over Ann's lock: he takes it back before his upload begins. Cy takes the site while it goes (after
    # another emergency unlock), and Bob's upload leaves Cy's lock in place.
    to_front(scene, bobRun)
    desk.menu("File", "Exit")
    desk.answer("Backup database?", "No")
    release = held_save(scene, locked)
    check_lock(scene, BOB)
    lock_for(scene, CY)
    release()
    shows(scene, "Lanternova Webden", "Data entries you have made have been uploaded to the FTP site.")
    desk.answer("Another person has locked the Webden database meanwhile, so their lock has been left in place.")
    exited(scene)
    check_lock(scene, CY)

    # Ann is told that Bob's upload came after her download, and keeps her entries on her computer.
    to_front(scene, annRun)
    desk.menu("File", "Exit")
    desk.answer("Backup database?", "No")
    shows(scene, "Webden Database Locked", locked)
    shows(scene, "Webden Database Locked", uploaded)
    shows(scene, "Webden Database Locked", "and the site stays locked by the leader named above")
    desk.answer("Webden Database Locked", "Cancel")
    # The words say whose the site is: Cy's, not hers.
    shows(scene, "Lanternova Webden", "In the meantime, the web database stays locked by another leader")
    desk.answer("Data entries you have made have been saved to your local hard drive")
    exited(scene)
    check_lock(scene, CY)

    # Bob's upload is the site's: the next opening gets both of his scouts.
    scene.evening(bob, read_only=True,
                  answers=[("Locked By:  Cy Chil", "OK"), ("Would you like to open the database in read-only mode?",
                                                           "Yes")])
    look(scene, 2)
    scene.leave()
    check_lock(scene, CY)
