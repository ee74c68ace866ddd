"""Works the built program in processes of its own, on a private X display, as a leader would.

Windows and controls are found by their captions through the accessibility bus, the way a screen reader finds them;
the mouse and the keys are real. Every wait has a deadline, and a message box that nobody asked for ends the wait at
once with its text, so that a test fails instead of hanging. Everything started here dies with the test."""
import ctypes
import os
import shlex
import signal
import subprocess
import time

WINDOW_ROLES = {"frame", "dialog", "alert", "file chooser", "window"}
PRESSABLE = ["push button", "check box", "radio button", "page tab", "list item", "table cell", "menu item"]


class Unexpected(AssertionError):
    pass


def plain(caption):
    """A caption as it reads: no mnemonic, padding or shortcut column."""
    return " ".join((caption or "").split("\t")[0].replace("&", "").split())


def die_with_parent():
    # A test killed by its runner takes its servers and programs with it.
    ctypes.CDLL("libc.so.6").prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


class Program:
    """One run of the program."""

    def __init__(self, process):
        self.process = process

    def kill(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)
        self.process.wait()


class Desktop:
    def __init__(self, folder, size="1366x768", patience=20, program_output=False):
        self.folder = folder
        # The program's own output, which a sanitizer's report is part of; otherwise Qt's notes would bury the test's.
        self.program_output = program_output
        self.size = size
        self.patience = patience
        self.children = []
        self.program = None

    def __enter__(self):
        reader, writer = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(writer), "-screen", "0", f"{self.size}x24", "-nolisten", "tcp"],
                    pass_fds=[writer])
        os.close(writer)
        with os.fdopen(reader) as pipe:
            os.environ["DISPLAY"] = ":" + pipe.readline().strip()
        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address"], stdout=subprocess.PIPE)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        os.environ.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        # The window manager gives the focus to the window that is clicked; it is waited for, as it says when it is
        # ready.
        ready = os.path.join(self.folder, "window-manager-ready")
        manager = self._spawn(["openbox", "--startup", f"touch {shlex.quote(ready)}"])
        self.wait(lambda: os.path.exists(ready) or manager.poll() is not None, "the window manager")
        if manager.poll() is not None:
            raise Unexpected("the window manager did not start")
        import pyatspi  # it connects on import, so only once the bus is up

        self.atspi = pyatspi
        return self

    def __exit__(self, *_):
        for child in reversed(self.children):
            try:
                os.killpg(child.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            child.wait()

    # The program

    def start(self, program, home, *arguments):
        """Starts the program on a program folder and waits for its first window."""
        environment = {**os.environ, "LANTERNOVA_HOME": home}
        output = None if self.program_output else subprocess.DEVNULL
        self.program = Program(self._spawn([program, *arguments], env=environment, stderr=output))
        # Whichever window comes first, a message among them: the caller answers it. A message that shows while its
        # window is still being read must not count as stray here.
        self.wait(lambda: self._program_windows(), "a window of the program", seconds=60, allowed=[""])
        return self.program

    def use(self, program):
        """Works the windows of that run from now on (two leaders' programs may be open at once)."""
        self.program = program
        return program

    # Waiting

    def wait(self, probe, what, seconds=None, allowed=()):
        """Polls until probe() gives something. A message box that is not allowed fails the wait at once."""
        deadline = time.monotonic() + (seconds or self.patience)
        while time.monotonic() < deadline:
            try:
                if found := probe():
                    return found
            except Unexpected:
                raise
            except Exception:  # a window closed while it was being read
                pass
            self._refuse_stray(allowed)
            if self.program and self.program.process.poll() is not None:
                if found := probe():  # what was awaited may have been the end
                    return found
                raise Unexpected(f"the program ended (code {self.program.process.returncode}) while waiting for {what}")
            time.sleep(0.05)
        raise Unexpected(f"{what} did not appear within the time; open windows:\n{self.describe_all()}")

    def expect(self, title, seconds=None):
        """Waits for a window of that title and makes it the one that is worked."""
        return self.wait(lambda: self._window(title), f"the window {title!r}", seconds, allowed=[title])

    def answer(self, text, button="OK", seconds=None):
        """Waits for a message box that says text, or is titled so, and presses one of its buttons."""
        box = self.wait(lambda: self._box(text), f"a message {text!r}", seconds, allowed=[text])
        self.click(self._find_in(box, button, ["push button"]))
        self.wait(lambda: not self._showing(box), f"the message {text!r} to close", allowed=[text])

    # Controls of the front window

    def menu(self, *path):
        window = self.main_window()
        item = self._find_in(window, path[0], ["menu item", "menu"])
        for caption in path[1:]:
            self.click(item)
            parent = item
            # The items of a menu are there before it opens: one is clicked once it shows.
            item = self.wait(lambda: [i for i in [*parent, *parent[0]] if plain(i.name) == plain(caption) and
                                      self._showing(i) and i.queryComponent().getExtents(0).width > 0],
                             f"the menu item {caption!r}")[0]
        self.click(item)

    def press(self, caption, window=None):
        self.click(self._find(caption, PRESSABLE, window))

    def fill(self, caption, text, window=None):
        field = self._find(caption, ["text", "password text", "editbar"], window)
        self.click(field)
        # The keys go where the focus is, which the window manager may move only after the click.
        self.wait(lambda: self._has(field, "FOCUSED"), f"the focus in {caption!r}")
        self.keys("ctrl+a", "BackSpace")
        if text:
            self._xdotool("type", "--delay", "5", "--", text)

    def tick(self, caption, on=True, window=None):
        box = self._find(caption, ["check box"], window)
        if self._has(box, "CHECKED") != on:
            self.click(box)
        self.wait(lambda: self._has(box, "CHECKED") == on, f"the box {caption!r} to change")

    def keys(self, *names):
        self._xdotool("key", *names)

    def keys_down(self, *names):
        self._xdotool("keydown", *names)

    def keys_up(self, *names):
        self._xdotool("keyup", *names)

    def shows(self, text, window):
        """Waits until a control of the window reads text, such as a row of a list."""
        def probe():
            return next((c for c in self._controls(window) if c.name and plain(text) in plain(c.name)), None)
        return self.wait(probe, f"{text!r} in {window.name!r}")

    def click(self, control):
        box = control.queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
        toggle = control.getRoleName() in ("check box", "radio button")
        x = box.x + (8 if toggle else box.width // 2)
        self._xdotool("mousemove", "--sync", x, box.y + box.height // 2, "click", 1)

    def main_window(self):
        def frames():
            return [w for w in self._program_windows() if w.getRoleName() == "frame"]
        return self.wait(frames, "the main window")[0]

    def describe_all(self):
        lines = []
        for window in self._program_windows():
            lines.append(f"[{window.getRoleName()}: {window.name}] {self._box_text(window)}")
        return "\n".join(lines) or "(none)"

    # Inside

    def _program_windows(self):
        pid = self.program.process.pid if self.program else None
        return [window for app in self.atspi.Registry.getDesktop(0) if app and app.get_process_id() == pid
                for window in app if window and self._showing(window) and window.getRoleName() in WINDOW_ROLES]

    def _front(self):
        windows = [w for w in self._program_windows() if w.getRoleName() != "window"]
        active = [w for w in windows if self._has(w, "ACTIVE")]
        return (active or windows)[-1]

    def _window(self, title):
        return next((w for w in self._program_windows() if plain(w.name) == plain(title)), None)

    def _box(self, text):
        """A message box, or a small dialog of one message, that says text."""
        for window in self._program_windows():
            labels = [plain(c.name) for c in self._controls(window) if c.getRoleName() == "label" and c.name]
            said = plain(window.name) == plain(text) or any(plain(text) in label for label in labels)
            if window.getRoleName() in ("alert", "dialog") and said:
                return window
        return None

    def _box_text(self, window):
        """The message of a message box, or nothing for another window."""
        if window.getRoleName() != "alert":
            return ""
        labels = [plain(c.name) for c in self._controls(window) if c.getRoleName() == "label" and c.name]
        return max(labels, key=len, default=plain(window.name))

    def _refuse_stray(self, allowed):
        try:
            boxes = [(window, self._box_text(window)) for window in self._program_windows()]
        except Exception:  # a window closed while it was being read
            return
        for window, text in boxes:
            known = [plain(a) for a in allowed]
            if text and not any(a in text or plain(window.name) == a for a in known):
                raise Unexpected(f"an unexpected message: [{window.name}] {text}")

    def _controls(self, root):
        for child in root:
            if child and self._showing(child):
                yield child
                yield from self._controls(child)

    def _find(self, caption, roles, window=None):
        return self.wait(lambda: self._match(window or self._front(), caption, roles), f"{'/'.join(roles)} {caption!r}",
                         allowed=["__none__"] if window is None else ())

    def _find_in(self, window, caption, roles):
        return self.wait(lambda: self._match(window, caption, roles), f"{caption!r} in {window.name!r}",
                         allowed=[self._box_text(window) or "__none__"])

    def _match(self, window, caption, roles):
        candidates = [c for c in self._controls(window) if c.getRoleName() in roles]
        # A control's own caption first: Qt labels every control of a group box with the group's title too.
        return next(iter([c for c in candidates if plain(c.name) == plain(caption)] or
                         [c for c in candidates if plain(caption) in self._captions(c)]), None)

    def _captions(self, control):
        labels = [relation.getTarget(0).name for relation in control.getRelationSet()
                  if relation.getRelationType() == self.atspi.RELATION_LABELLED_BY]
        return [plain(name) for name in [control.name, *labels] if name and name.strip()]

    def _showing(self, control):
        return self._has(control, "SHOWING")

    def _has(self, control, state):
        return control.getState().contains(getattr(self.atspi, "STATE_" + state))

    def _xdotool(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], check=True, timeout=20)

    def _spawn(self, command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **options):
        child = subprocess.Popen(command, stdout=stdout, stderr=stderr, start_new_session=True,
                                 preexec_fn=die_with_parent, **options)
        self.children.append(child)
        return child
