"""What the Webden scenes share: the leaders, the settings that put a program on the site, the scouts of the pack and
the site's lock."""
import os
import shutil

from scene import Unexpected

ANN = ("Ann Akela", "ann@pack.test")
BOB = ("Bob Baloo", "bob@pack.test")


def webden_settings(scene, port, contact, user="leader"):
    desk = scene.desktop
    desk.menu("File", "Lanternova Webden...")
    window = desk.expect("Lanternova Webden")
    desk.tick("Activate Lanternova Webden", window=window)
    for caption, text in [("Server:", "ftp://127.0.0.1"), ("Port:", str(port)), ("User ID:", user),
                          ("Password:", "secret"), ("Web Data Path:", "\\pack57\\"), ("Your Name:", contact[0]),
                          ("Your Email:", contact[1])]:
        desk.fill(caption, text, window)
    return window


def initialize(scene, port, home, contact, user="leader"):
    """A leader's first start, which puts the pack on the empty site and leaves it locked for him; gives the run."""
    desk = scene.desktop
    run = desk.use(scene.first_start(home))
    window = webden_settings(scene, port, contact, user)
    desk.press("Initialize Database", window)
    desk.answer("Webden comes with an FTP site", "Yes")
    desk.answer("This operation should ONLY be performed", "Yes")
    desk.answer("Webden database successfully initialized")
    return run


def join(scene, port, home, contact):
    """A leader's first start on a site that nobody holds: he downloads the pack and opens it for update. Gives the
    run."""
    desk = scene.desktop
    run = desk.use(scene.first_start(home))
    desk.press("OK", webden_settings(scene, port, contact))
    desk.answer("Lanternova will now download the Webden database from your FTP site.")
    scene.opened("Pack 57")
    return run


def join_read_only(scene, port, home, contact, holder):
    """A leader's first start while another holds the lock: he may only read. Gives the run."""
    desk = scene.desktop
    run = desk.use(scene.first_start(home))
    desk.press("OK", webden_settings(scene, port, contact))
    desk.answer("Lanternova will now download the Webden database from your FTP site.")
    desk.answer(f"Locked By:  {holder[0]}")
    desk.answer("Would you like to open the database in read-only mode?", "Yes")
    scene.opened("Pack 57", read_only=True)
    return run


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


def copy_folder(source, target):
    """A folder in place of another, as a host's restore or a copy of a computer's files puts it."""
    shutil.rmtree(target, ignore_errors=True)
    shutil.copytree(source, target)


def two_evenings(scene, first, first_scout, second, second_scout):
    """One leader's evening that adds a scout, then another's: (count, last, first) each."""
    for home, scout in ((first, first_scout), (second, second_scout)):
        scene.evening(home)
        add_scout(scene, *scout)
        scene.leave()


def to_front(scene, run):
    """Works that leader's program, its main window raised over the other's."""
    desk = scene.desktop
    desk.use(run)
    # Both conditions: by default the search takes a window that meets either, which may be the other leader's.
    desk._xdotool("search", "--all", "--onlyvisible", "--pid", run.process.pid, "--name", "Lanternova", "windowactivate",
                  "--sync")
    desk.main_window()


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


def ann_puts_tom_on_the_site(scene, *others):
    """A site for pack 57 on the tests' FTP server, a program folder for Ann, Bob and the others named, and Ann's first
    evening, which puts Tom on the site. Gives the port, the site's folder and the folders: Ann's, Bob's, the others'."""
    port = scene.serve("ftp", scene.path("site"))
    site = scene.path("site", "pack57")
    os.makedirs(site)
    homes = [scene.home(name) for name in ("ann", "bob", *others)]
    initialize(scene, port, homes[0], ANN)
    add_scout(scene, 0, "Smith", "Tom")
    scene.leave()
    return port, site, *homes


def free_the_lock(scene):
    """The administrator's emergency unlock, as any leader's program writes it: the lock's folder goes, and the record
    names nobody and keeps its user log."""
    folder = scene.path("site", "pack57", "status.kvl.lock")
    if os.path.isdir(folder):
        os.rmdir(folder)
    record = scene.path("site", "pack57", "status.kvl")
    with open(record, "rb") as status:
        content = bytearray(status.read())
    content[0:127] = bytes(127)
    with open(record, "wb") as status:
        status.write(content)


def shows(scene, title, text):
    """The dialog of that title says text, whole lines and all."""
    desk = scene.desktop
    window = desk.expect(title)
    if not any(text in " ".join(c.name.split()) for c in desk._controls(window) if c.name):
        raise Unexpected(f"the dialog {title!r} does not say {text!r}")
