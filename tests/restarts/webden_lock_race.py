#!/usr/bin/python3
"""Two leaders, each in a program folder of his own, open the pack from one Webden site at the same moment: Ann's
opening is stopped in the middle of taking the lock, once on the tests' FTP server, which holds the upload of her lock
record, and once on vsftpd, where her program is stopped as the server hears her take the lock. Bob opens meanwhile.
Exactly one of them may hold the lock: Ann goes on and holds it, and Bob reads the pack."""
import os
import shutil
import signal
import time

from scene import Scene, Unexpected
from webden_leaders import ANN, BOB, add_scout, check_lock, initialize, look, to_front, webden_settings
from windows import plain

BEING_LOCKED = "Another leader is locking the Webden database at this moment"
WAIT_FIRST = "Wait until that leader's program has opened the database, then open it again"
LOCKED_BY_ANN = f"Locked By:  {ANN[0]}"


def stopped_on_ftp(scene, flag):
    """The tests' server holds the upload of the lock record while the flag is there."""
    open(flag, "w").close()

    def stopped():
        return os.path.exists(flag + ".held")

    def release():
        os.remove(flag)
    return stopped, release


def stopped_on_vsftpd(scene, runs):
    """Ann's program, the first of runs once it has started, is stopped as soon as vsftpd logs the command that
    takes the lock."""
    log = scene.path("vsftpd", "vsftpd.log")
    taken = open(log).read().count("MKD status.kvl.lock")

    def stopped():
        if open(log).read().count("MKD status.kvl.lock") > taken:
            os.kill(runs[0].process.pid, signal.SIGSTOP)
            return True
        return False

    def release():
        os.kill(runs[0].process.pid, signal.SIGCONT)
    return stopped, release


def bob_prepares(scene, port, home, user):
    """Bob's first start, up to his Webden settings typed in; gives the run and the settings window. It comes before
    Ann's opening, whose modal status window would keep her windows over his new ones on the screen that they share
    here."""
    run = scene.desktop.use(scene.first_start(home))
    return run, webden_settings(scene, port, BOB, user)


def bob_opens_read_only(scene, run, settings):
    """Told that the lock is being taken, or whose it is, Bob opens the pack read-only."""
    desk = scene.desktop
    to_front(scene, run)
    desk.press("OK", settings)
    desk.answer("Lanternova will now download the Webden database from your FTP site.")
    box = desk.wait(lambda: desk._box(BEING_LOCKED) or desk._box(LOCKED_BY_ANN), "the words of the lock",
                    allowed=[BEING_LOCKED, LOCKED_BY_ANN])
    # Either names Ann, or says to wait for her opening before the administrator frees the site; read as the box
    # reads, with its runs of blanks as one.
    said = desk._box_text(box)
    if plain(LOCKED_BY_ANN) not in said and plain(WAIT_FIRST) not in said:
        raise Unexpected(f"Bob was told neither who holds the lock nor to wait: {said}")
    desk.click(desk._find_in(box, "OK", ["push button"]))
    desk.answer("Would you like to open the database in read-only mode?", "Yes")
    scene.opened("Pack 57", read_only=True)
    return run


with Scene("webden-lock-race") as scene:
    desk = scene.desktop
    for kind, user in [("ftp", "leader"), ("vsftpd", "anonymous")]:
        site = scene.path("site")
        shutil.rmtree(site, ignore_errors=True)
        os.makedirs(os.path.join(site, "pack57"))
        flag = scene.path("hold")
        more = ["--hold", "status.kvl.new", "--hold-flag", flag] if kind == "ftp" else []
        port = scene.serve(kind, site, *more)
        ann, bob = scene.home(kind + "-ann"), scene.home(kind + "-bob")

        # Ann puts the pack on the site with a scout, and leaves it free.
        initialize(scene, port, ann, ANN, user)
        add_scout(scene, 0, "Smith", "Tom")
        scene.leave()
        check_lock(scene, None)

        # Bob's program waits at his Webden settings.
        bobRun, settings = bob_prepares(scene, port, bob, user)

        # Ann opens the pack, and is stopped while she takes the lock: watched from before she starts, so that a fast
        # opening cannot pass the lock unseen.
        runs = []
        stopped, release = stopped_on_ftp(scene, flag) if kind == "ftp" else stopped_on_vsftpd(scene, runs)
        annRun = desk.use(scene.start(ann))
        runs.append(annRun)
        deadline = time.monotonic() + 60
        while not stopped():
            if time.monotonic() > deadline:
                raise Unexpected(f"Ann's opening did not take the lock on {kind}")
            time.sleep(0.01)

        bob_opens_read_only(scene, bobRun, settings)
        release()
        desk.use(annRun)
        scene.opened("Pack 57")
        check_lock(scene, ANN)

        # Bob reads Ann's scout and leaves; Ann uploads and frees the site.
        to_front(scene, bobRun)
        look(scene, 1)
        scene.leave()
        check_lock(scene, ANN)
        desk.use(annRun)
        scene.leave()
        check_lock(scene, None)
        if os.path.exists(os.path.join(site, "pack57", "status.kvl.lock")):
            raise Unexpected(f"Ann's exit left the lock's folder on {kind}")
        server = scene.servers.pop()
        server.kill()
        server.wait()
