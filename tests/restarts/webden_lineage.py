#!/usr/bin/python3
"""A site put back to the host's copy between the evenings of two leaders who each uploaded. Ann and Bob share the
site; the host keeps a copy; Ann uploads Ned, then Bob, who read her upload, uploads Sam; the host puts his copy back.
Whichever of them opens first, every scout of both ends on the site and on both computers: the first is told of the
older copy and keeps his pack, and each later opening takes what was made on its own pack without a word, or asks with
both sides named where it was not."""
import os

from scene import Scene
from webden_leaders import BOB, ann_puts_tom_on_the_site, copy_folder, join, look, two_evenings

OLDER = ("Would you like to replace the pack on this computer with the site's older copy?", "No")
# Bob's upload wrote over Ann's, which he was told of: her pack is kept in a backup, and his taken.
HEALED = "was told of your upload and chose to write over it"


with Scene("webden-lineage") as scene:
    desk = scene.desktop
    # Ann puts Tom on the site; Bob joins at his own computer.
    port, site, ann, bob = ann_puts_tom_on_the_site(scene)
    join(scene, port, bob, BOB)
    look(scene, 1)
    scene.leave()

    # The host keeps a copy of the site. Next evening Ann uploads Ned, then Bob Sam.
    copy_folder(site, scene.path("kept"))
    two_evenings(scene, ann, (1, "Jones", "Ned"), bob, (2, "Brown", "Sam"))
    for folder in ("site", "ann", "bob"):
        copy_folder(scene.path(folder), scene.path("after-sam", folder))

    # Ann opens first after the put-back: she is told and keeps Ned, and her exit uploads him. Bob's computer holds Sam,
    # which her upload lacks: he is asked with both sides named, keeps his pack, and his exit uploads all three, writing
    # over hers: her next opening keeps her pack in a backup and takes his, and the pack is one line again.
    copy_folder(scene.path("kept"), site)
    scene.evening(ann, answers=[OLDER])
    look(scene, 2)
    scene.leave()
    scene.evening(bob, answers=[("Webden Database Uploaded Apart", "No")])
    look(scene, 3)
    scene.leave()
    scene.evening(ann, answers=[(HEALED, "OK")])
    look(scene, 3)
    scene.leave()
    scene.evening(bob)
    look(scene, 3)
    scene.leave()

    # Bob opens first: he is told and keeps Ned and Sam, and his exit uploads them, made on Ann's upload: her next
    # opening takes it without a word, and so does his.
    for folder in ("site", "ann", "bob"):
        copy_folder(scene.path("after-sam", folder), scene.path(folder))
    copy_folder(scene.path("kept"), site)
    scene.evening(bob, answers=[OLDER])
    look(scene, 3)
    scene.leave()
    scene.evening(ann)
    look(scene, 3)
    scene.leave()
    scene.evening(bob)
    look(scene, 3)
    scene.leave()
