#!/usr/bin/python3
"""The site holds the backup that its commit names. Ann uploads Tom, then Ned; the older upload's whole set is then
put back beside the site's files, as an older build left it after a kill. Bob's first start, Ann's next evening and
Bob's own later evening all get Tom and Ned, and the older set is cleared away by the first who takes the lock."""
import os
import shutil

from scene import Scene, Unexpected
from webden_leaders import BOB, add_scout, ann_puts_tom_on_the_site, check_lock, join, look


with Scene("webden-commit") as scene:
    desk = scene.desktop
    # Ann's first evening puts Tom on the site; her second adds Ned.
    port, site, ann, bob = ann_puts_tom_on_the_site(scene)
    os.makedirs(scene.path("older"))
    for name in ("LN4Data.bak", "LN4Archive.bak"):
        if os.path.exists(os.path.join(site, name)):
            shutil.copy(os.path.join(site, name), scene.path("older", name))
    scene.evening(ann)
    add_scout(scene, 1, "Jones", "Ned")
    scene.leave()
    check_lock(scene, None)
    for name in os.listdir(scene.path("older")):
        shutil.copy(scene.path("older", name), os.path.join(site, name + ".new"))

    # Bob joins: he takes the lock, gets both scouts, and the older set goes.
    join(scene, port, bob, BOB)
    check_lock(scene, BOB)
    if any(name.endswith(".new") or name.endswith(".old") for name in os.listdir(site)):
        raise Unexpected(f"the site still holds {sorted(os.listdir(site))}")
    look(scene, 2)
    scene.leave()

    # Later evenings, Ann's and Bob's, open the same pack.
    for home in (ann, bob):
        scene.evening(home)
        look(scene, 2)
        scene.leave()
        check_lock(scene, None)
