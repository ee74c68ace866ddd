"""What the restart tests share: a scratch folder, a test authority, the test servers and program folders that trust
them, and a leader's first start of the program on a new pack."""
import argparse
import os
import select
import shutil
import subprocess
import sys
import tempfile
import traceback

sys.path.insert(0, os.path.dirname(__file__))
from windows import Desktop, Unexpected, die_with_parent  # noqa: E402

CONVERSION = "It appears that you are starting with an empty database"
SERVERS = os.path.join(os.path.dirname(__file__), "..", "files", "servers", "serve.py")


def arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--keep", action="store_true", help="keep the scratch folder")
    parser.add_argument("--program-output", action="store_true", help="pass on what the program writes to stderr")
    parser.add_argument("--leaders", type=int, default=3, help="how many leaders share the site, where a scene asks")
    return parser.parse_args()


class Scene:
    def __init__(self, name):
        self.options = arguments()
        self.program = self.options.program
        # An empty pack is offered the converter, where it is installed beside the program.
        self.converter = os.access(os.path.join(os.path.dirname(self.program), "convertln"), os.X_OK)
        self.folder = tempfile.mkdtemp(prefix=f"lanternova-{name}-")
        self.servers = []
        self.desktop = Desktop(self.folder, program_output=self.options.program_output)

    def __enter__(self):
        self.keys = self._authority(self.path("keys"))
        self.desktop.__enter__()
        return self

    def __exit__(self, kind, value, trace):
        failed = kind is not None
        if failed:
            traceback.print_exception(kind, value, trace)
            try:
                print("Windows at the end:\n" + self.desktop.describe_all(), file=sys.stderr)
            except Exception:
                pass
        self.desktop.__exit__(kind, value, trace)
        for server in self.servers:
            server.kill()
            server.wait()
        if not self.options.keep and not failed:
            shutil.rmtree(self.folder, ignore_errors=True)
        elif failed:
            print(f"The scratch folder stays: {self.folder}", file=sys.stderr)
        sys.exit(1 if failed else 0)

    def path(self, *names):
        return os.path.join(self.folder, *names)

    def serve(self, kind, folder, *more):
        """Starts a test server; gives its port."""
        os.makedirs(folder, exist_ok=True)
        with open(self.path(f"{kind}.log"), "a") as log:
            server = subprocess.Popen(["/usr/bin/python3", SERVERS, kind, "--cert", self.keys["certificate"], "--key",
                                       self.keys["key"], "--folder", folder, *more], stdout=subprocess.PIPE,
                                      stderr=log, preexec_fn=die_with_parent)
        self.servers.append(server)
        if not select.select([server.stdout], [], [], 30)[0]:
            raise Unexpected(f"the {kind} server said nothing")
        line = server.stdout.readline().decode().split()
        if line[:1] != ["PORT"]:
            raise Unexpected(f"the {kind} server did not start")
        return int(line[1])

    def home(self, name):
        """A leader's program folder, which trusts the test authority."""
        home = self.path(name)
        os.makedirs(home, mode=0o700, exist_ok=True)
        with open(os.path.join(home, "settings.ini"), "w") as settings:
            settings.write(f"[Keys]\nTrustedCertificates={self.keys['authority']}\n")
        return home

    def start(self, home):
        return self.desktop.start(self.program, home)

    def first_start(self, home, pack="57"):
        """A new installation: the pack's number, and the program is ready."""
        desk = self.desktop
        run = self.start(home)
        desk.expect("Lanternova Setup")
        desk.fill("Pack Number:", pack)
        desk.press("OK")
        if self.converter:
            desk.answer(CONVERSION, "No")
        # The tips are left off, so that every later start ends at the main window.
        tips = desk.expect("Tip of the Day")
        desk.tick("Display tips at startup", False, tips)
        desk.press("Close", tips)
        desk.wait(lambda: f"Pack {pack}" in self.captions(), "the new pack")
        return run

    def evening(self, home, caption="Pack 57", read_only=False, answers=(), empty=False):
        """A later start: the opening's questions, and the pack opened as expected."""
        desk = self.desktop
        run = desk.use(self.start(home))
        for text, button in answers:
            desk.answer(text, button)
        self.opened(caption, read_only, allowed=[CONVERSION] if empty else ())
        if empty and self.converter:
            desk.answer(CONVERSION, "No")
        return run

    def opened(self, caption, read_only=False, allowed=()):
        """Waits for the end of the opening, with the pack's caption and mode on the main window."""
        desk = self.desktop
        desk.wait(lambda: self.captions() and "(loading database)" not in self.captions(), "the end of the opening",
                  seconds=60, allowed=allowed)
        if caption not in self.captions():
            raise Unexpected(f"the main window shows {self.captions()}, not {caption!r}")
        mode = "(Read-Only)" in self.captions()
        if mode != read_only:
            raise Unexpected(f"the pack opened {'read-only' if mode else 'for updates'}: {self.captions()}")

    def leave(self, *answers):
        """File > Exit without a backup, and the questions that follow; the program must end, and well."""
        desk = self.desktop
        desk.menu("File", "Exit")
        for text, button in [("Backup database?", "No"), *answers]:
            desk.answer(text, button)
        run = desk.program.process
        desk.wait(lambda: run.poll() is not None, "the end of the program", seconds=60)
        if run.returncode != 0:
            raise Unexpected(f"the program ended with code {run.returncode}")

    def captions(self):
        desk = self.desktop
        return [c.name for c in desk._controls(desk.main_window()) if c.getRoleName() == "label" and c.name]

    def _authority(self, folder):
        os.makedirs(folder)
        key = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]

        def run(*words):
            subprocess.run(["openssl", *words], cwd=folder, check=True, capture_output=True)

        run("req", "-x509", *key, "-keyout", "authority.key", "-out", "authority.pem", "-days", "2", "-subj",
            "/CN=Lanternova Test Authority")
        run("req", *key, "-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1")
        with open(os.path.join(folder, "server.ext"), "w") as extensions:
            extensions.write("subjectAltName=IP:127.0.0.1\n")
        run("x509", "-req", "-in", "server.csr", "-CA", "authority.pem", "-CAkey", "authority.key",
            "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "server.ext")
        return {name: os.path.join(folder, file) for name, file in
                [("authority", "authority.pem"), ("certificate", "server.pem"), ("key", "server.key")]}

