#!/usr/bin/python3
"""Two leaders share one pack through a Webden site over TLS, each in a program folder of his own, over three
evenings: the lock, read-only while the other holds it, the upload, the other's change arriving, and a program
killed in the middle of an evening. Every start after the first opens the pack as the lock says."""
import os

from scene import Scene, Unexpected

ANN = ("Ann Akela", "ann@pack.test")
BOB = ("Bob Baloo", "bob@pack.test")


def webden_settings(scene, port, contact):
    desk = scene.desktop
    desk.menu("File", "Lanternova Webden...")
    window = desk.expect("Lanternova Webden")
    desk.tick("Activate Lanternova Webden", window=window)
    for caption, text in [("Server:", "ftp://127.0.0.1"), ("Port:", str(port)), ("User ID:", "leader"),
                          ("Password:", "secret"), ("Web Data Path:", "\\pack57\\"), ("Your Name:", contact[0]),
                          ("Your Email:", contact[1])]:
        desk.fill(caption, text, window)
    return window


def management(count):
    return f"Scout Management  ({count} scout{'' if count == 1 else 's'})"


def scouts(scene, count):
    """Scout Management lists the pack's scouts: the first list after an opening."""
    scene.desktop.menu("Scouts", "Scout Management...")
    return scene.desktop.expect(management(count))


def add_scout(scene, count, last, first):
    desk = scene.desktop
    window = scouts(scene, count)
    desk.press("Add New", window)
    editor = desk.expect("Add New Scout")
    desk.fill("Last:", last, editor)
    desk.fill("First:", first, editor)
    desk.press("OK", editor)
    desk.answer("Missing Data", "No")
    den = desk.expect("Den Assignment")
    desk.press("Unassigned", den)
    desk.press("Select", den)
    desk.press("Cancel", desk.expect("Add New Scout"))
    desk.press("Close", desk.expect(management(count + 1)))


def look(scene, count):
    desk = scene.desktop
    desk.press("Close", scouts(scene, count))


def site_lock(scene):
    """Who holds the site's lock, from its status record: a flag, then the holder's name."""
    with open(scene.path("site", "pack57", "status.kvl"), "rb") as status:
        content = status.read(41)
    return content[1:].split(b"\0")[0].decode() if content[0] else None


def check_lock(scene, holder):
    if site_lock(scene) != (holder and holder[0]):
        raise Unexpected(f"the site's lock is held by {site_lock(scene)}, not by {holder and holder[0]}")


with Scene("webden") as scene:
    desk = scene.desktop
    port = scene.serve("ftp", scene.path("site"))
    os.makedirs(scene.path("site", "pack57"))
    ann, bob = scene.home("ann"), scene.home("bob")
    locked = "The Webden database is currently locked. Would you like to open the database in read-only mode?"

    # The first evening. Ann puts the pack on the site, which leaves it locked for her, and adds a scout.
    annRun = desk.use(scene.first_start(ann))
    window = webden_settings(scene, port, ANN)
    desk.press("Initialize Database", window)
    desk.answer("Webden comes with an FTP site", "Yes")
    desk.answer("This operation should ONLY be performed", "Yes")
    desk.answer("Webden database successfully initialized")
    add_scout(scene, 0, "Smith", "Tom")
    check_lock(scene, ANN)
    # Bob joins while she works: he may only read.
    desk.use(scene.first_start(bob))
    desk.press("OK", webden_settings(scene, port, BOB))
    desk.answer("Lanternova will now download the Webden database from your FTP site.")
    desk.answer("Locked By:  Ann Akela")
    desk.answer("Would you like to open the database in read-only mode?", "Yes")
    scene.opened("Pack 57", read_only=True)
    look(scene, 0)
    scene.leave()
    desk.use(annRun)
    scene.leave()
    check_lock(scene, None)

    # The second evening. Bob takes the lock and finds Ann's scout; Ann, later, may only read.
    scene.evening(bob)
    check_lock(scene, BOB)
    add_scout(scene, 1, "Jones", "Ben")
    bobRun = desk.program
    scene.evening(ann, read_only=True, answers=[("Locked By:  Bob Baloo", "OK"), (locked, "Yes")])
    look(scene, 1)
    scene.leave()
    # Bob's computer goes off in the middle of his evening.
    desk.use(bobRun).kill()
    check_lock(scene, BOB)

    # The third evening. Bob goes on with what he had, and uploads it; then Ann gets his scout.
    scene.evening(bob, answers=[("You did not upload your database the last time you exited the program", "Yes")])
    look(scene, 2)
    scene.leave()
    check_lock(scene, None)
    scene.evening(ann)
    check_lock(scene, ANN)
    look(scene, 2)
    scene.leave()
    check_lock(scene, None)
