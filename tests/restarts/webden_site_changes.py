#!/usr/bin/python3
"""What the site holds that the program did not write, across evenings. Ann's site is put back to last week's copy:
her next start tells her, she keeps Ned, and her exit puts him back, so that Bob joins with both scouts. Then pack 58's
whole site lands in pack 57's folder: Ann is told, keeps her own pack read-only and uploads nothing, until she says
that it is her pack's site now; from then on it opens without a word."""
import filecmp
import os
import shutil

from scene import Scene, Unexpected
from webden_leaders import ANN, BOB, add_scout, ann_puts_tom_on_the_site, check_lock, join, look, webden_settings

OLGA = ("Olga Owl", "olga@pack.test")


def copy_site(source, target):
    shutil.rmtree(target, ignore_errors=True)
    shutil.copytree(source, target)


def same_files(one, other):
    names = sorted(os.listdir(one))
    return names == sorted(os.listdir(other)) and filecmp.cmpfiles(one, other, names, shallow=False)[0] == names


with Scene("webden-site-changes") as scene:
    desk = scene.desktop
    # Ann's first evening puts Tom on the site; last week's copy of the folder is kept, as a host keeps one.
    port, site, ann, bob, olga = ann_puts_tom_on_the_site(scene, "olga")
    copy_site(site, scene.path("last-week"))
    scene.evening(ann)
    add_scout(scene, 1, "Jones", "Ned")
    scene.leave()

    # The host puts last week's copy back. Ann is told, keeps Ned, and her exit uploads him again.
    copy_site(scene.path("last-week"), site)
    scene.evening(ann, answers=[("Would you like to replace the pack on this computer with the site's older copy?",
                                 "No")])
    check_lock(scene, ANN)
    look(scene, 2)
    scene.leave()
    check_lock(scene, None)

    # Bob joins with both scouts, and Ann's later evening is asked nothing.
    join(scene, port, bob, BOB)
    look(scene, 2)
    scene.leave()
    scene.evening(ann)
    look(scene, 2)
    scene.leave()

    # Pack 58 puts its own site in its own folder, with the standard encryption password.
    os.makedirs(scene.path("site", "pack58"))
    desk.use(scene.first_start(olga, pack="58"))
    add_scout(scene, 0, "Olsen", "Olaf")
    add_scout(scene, 1, "Ostby", "Otto")
    window = webden_settings(scene, port, OLGA)
    desk.fill("Web Data Path:", "\\pack58\\", window)
    desk.press("Initialize Database", window)
    desk.answer("Webden comes with an FTP site", "Yes")
    desk.answer("This operation should ONLY be performed", "Yes")
    desk.answer("Webden database successfully initialized")
    scene.leave()

    # Its whole site lands in pack 57's folder. Ann is told and says No: her own pack opens read-only, and her exit
    # leaves the site as it is.
    copy_site(scene.path("site", "pack58"), site)
    copy_site(site, scene.path("pack58-copy"))
    scene.evening(ann, read_only=True, answers=[("Is this now your pack's Webden site?", "No"),
                                                ("Nothing has been downloaded, and your pack on this computer", "OK")])
    look(scene, 2)
    scene.leave()
    if not same_files(site, scene.path("pack58-copy")):
        raise Unexpected("Ann's exit changed the other pack's site")

    # Her administrator tells her that it is the pack's site now: it comes, once her own pack is kept in a backup, and
    # opens from then on without a word.
    scene.evening(ann, caption="Pack 58", answers=[("Is this now your pack's Webden site?", "Yes"),
                                                   ("The pack that was on this computer is kept in a backup in", "OK")])
    look(scene, 2)
    scene.leave()
    scene.evening(ann, caption="Pack 58")
    look(scene, 2)
    scene.leave()
