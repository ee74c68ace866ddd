#!/usr/bin/python3
"""Two leaders share one pack through a Webden site over TLS, each in a program folder of his own, over three
evenings: the lock, read-only while the other holds it, the upload, the other's change arriving, and a program
killed in the middle of an evening. Every start after the first opens the pack as the lock says."""
import os

from scene import Scene
from webden_leaders import ANN, BOB, add_scout, check_lock, initialize, join_read_only, look


with Scene("webden") as scene:
    desk = scene.desktop
    port = scene.serve("ftp", scene.path("site"))
    os.makedirs(scene.path("site", "pack57"))
    ann, bob = scene.home("ann"), scene.home("bob")
    locked = "The Webden database is currently locked. Would you like to open the database in read-only mode?"

    # The first evening. Ann puts the pack on the site, which leaves it locked for her, and adds a scout.
    annRun = initialize(scene, port, ann, ANN)
    add_scout(scene, 0, "Smith", "Tom")
    check_lock(scene, ANN)
    # Bob joins while she works: he may only read.
    join_read_only(scene, port, bob, BOB, ANN)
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
