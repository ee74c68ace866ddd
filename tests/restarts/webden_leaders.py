"""What the Webden scenes share: the leaders, the settings that put a program on the site, the members of the pack by
name, the site's lock, an exit killed on the site and a restore of a kept backup."""
import glob
import os
import shutil
import signal

from scene import Unexpected
from windows import plain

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


# The menu that lists the pack's members of each kind.
MEMBER_LISTS = {"scout": ("Scouts", "Scout Management..."), "adult": ("Adults", "Adult Members", "Adult Management...")}


def management(count, kind="scout"):
    return f"{kind.title()} Management  ({count} {kind}{'' if count == 1 else 's'})"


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


def add_adult(scene, count, last, first):
    desk = scene.desktop
    desk.menu(*MEMBER_LISTS["adult"])
    desk.press("Add New", desk.expect(management(count, "adult")))
    editor = desk.expect("Add New Adult")
    desk.fill("Last:", last, editor)
    desk.fill("First:", first, editor)
    desk.press("OK", editor)
    # The editor stays for the next adult.
    desk.press("Cancel", desk.expect("Add New Adult"))
    desk.press("Close", desk.expect(management(count + 1, "adult")))


def member(last, first, kind="scout"):
    """A member of the pack as the Webden boxes name him: "Cole, Cal (scout)"."""
    return f"{last}, {first} ({kind})"


def adds(scene, pack, entry):
    """Adds that member to the pack that is open, which holds the members of pack; gives the pack with him."""
    name, kind = entry[:-1].split(" (")
    last, first = name.split(", ")
    count = sum(1 for held in pack if held.endswith(f"({kind})"))
    (add_scout if kind == "scout" else add_adult)(scene, count, last, first)
    return pack | {entry}


def listed(scene, kind):
    """The members of that kind that the pack that is open lists, as the Webden boxes name them."""
    desk = scene.desktop
    desk.menu(*MEMBER_LISTS[kind])
    title = management(0, kind).split("  (")[0] + " ("
    window = desk.wait(lambda: next((w for w in desk._program_windows() if plain(w.name).startswith(title)), None),
                       f"the window {title!r}")
    rows = next(c for c in desk._controls(window) if c.getRoleName() == "tree").queryTable()
    names = {f"{' '.join(rows.getAccessibleAt(row, 0).name.split())} ({kind})" for row in range(rows.nRows)}
    desk.press("Close", window)
    return names


def holds(scene, pack):
    """The pack that is open holds exactly these members, by name: its scouts and its adults."""
    found = listed(scene, "scout") | listed(scene, "adult")
    if found != pack:
        raise Unexpected(f"the pack holds {sorted(found)}, not {sorted(pack)}: it lacks {sorted(pack - found)} and "
                         f"holds {sorted(found - pack)} besides")


def sides(site=(), here=()):
    """The lines of a Webden box that name what each side holds and the other lacks."""
    lines = [f"On {side} only: {'; '.join(sorted(names, key=str.lower))}."
             for side, names in (("the Webden site", site), ("this computer", here)) if names]
    return lines or ["Both hold the same scouts and adults."]


def exit_killed_after_upload(scene, run, pid_file):
    """The leader's exit, killed as its data file takes its name on the site: the upload is in place, and the exit
    never ends. The site's server kills the run that pid_file names (see serve.py's --nth 0)."""
    desk = scene.desktop
    with open(pid_file, "w") as named:
        named.write(str(run.process.pid))
    desk.use(run)
    desk.menu("File", "Exit")
    desk.answer("Backup database?", "No")
    desk.wait(lambda: run.process.poll() is not None, "the end of the program", seconds=60)
    if run.process.returncode != -signal.SIGKILL or os.path.exists(pid_file):
        raise Unexpected(f"the exit ended with code {run.process.returncode}, not killed after its upload")


def kept_backups(home):
    """The backups that openings kept of this leader's pack, each a folder that a restore takes, the oldest first."""
    return sorted(os.path.dirname(kept) for kept in glob.glob(os.path.join(home, "Webden Backups", "*", "LN4Data.bak")))


def restores(scene, folder):
    """File > Restore Data Files from that folder, over the pack that is open."""
    desk = scene.desktop
    desk.menu("File", "Restore Data Files...")
    desk.fill("Folder to Restore Files From:", folder)
    desk.press("OK")
    desk.answer("Restore files from backup made on", "Yes")
    desk.answer("Files successfully restored")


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
