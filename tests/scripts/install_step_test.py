"""The install step of scripts/build.sh, as a user who is not root: with sudo it calls apt-get itself, so that a
sudoers rule for apt-get alone lets it through, and without sudo it says what to do instead. A package that another
install is setting up at that moment is not called missing, and a package that cannot be unpacked is named."""
import fcntl
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

BUILD_SH = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "build.sh"
NOBODY = 65534

RECORDER = """#!/bin/sh
echo "$(basename "$0") $*" >> "{log}"
"""
# Nothing is installed, so every package of the group is missing.
NOT_INSTALLED = "#!/bin/sh\nexit 1\n"
# Each package in the state that the file "states" gives it, as "package state" lines; one not named is unknown.
STATES = """#!/bin/sh
for last; do :; done
state=$(awk -v package="$last" '$1 == package {{ print $2 }}' "{states}")
[ -n "$state" ] && printf %s "$state"
"""


class InstallStep(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        self.folder.chmod(0o777)
        (self.folder / "packages.txt").write_text("[program]\nlibfoo-dev\nlibbar1\n")
        # The other user may not enter the folder of the checkout.
        shutil.copy(BUILD_SH, self.folder / "build.sh")
        self.bin = self.folder / "bin"
        self.bin.mkdir()
        self.log = self.folder / "calls.log"
        for tool in ("awk", "basename", "cat", "stat"):
            (self.bin / tool).symlink_to(shutil.which(tool))
        self.tool("dpkg-query", NOT_INSTALLED)
        self.tool("apt-get", RECORDER.format(log=self.log))
        # The package manager's own folder, whose lock another install may hold.
        self.admin = self.folder / "dpkg"
        self.admin.mkdir()
        for lock in ("lock", "lock-frontend"):
            (self.admin / lock).touch()

    def tool(self, name, text):
        path = self.bin / name
        path.write_text(text)
        path.chmod(0o755)

    def install(self):
        script = 'set -euo pipefail; source ./build.sh; install_packages program'
        # Root becomes another user; any other user is one already.
        become = [shutil.which("setpriv"), f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"]
        return subprocess.run(
            [*(become if os.geteuid() == 0 else []), "/bin/bash", "-c", script], cwd=self.folder,
            env={"PATH": str(self.bin), "DPKG_ADMINDIR": str(self.admin)}, capture_output=True, text=True, timeout=60)

    def states(self, text):
        (self.folder / "states").write_text(text)
        self.tool("dpkg-query", STATES.format(states=self.folder / "states"))
        self.tool("sudo", RECORDER.format(log=self.log))

    def install_while_locked(self, name):
        """Runs the install step while the lock is held, as an install that is running holds it."""
        with open(self.admin / name, "w") as lock:
            fcntl.lockf(lock, fcntl.LOCK_EX)
            return self.install()

    def test_sudo_runs_apt_get_itself(self):
        self.tool("sudo", RECORDER.format(log=self.log))
        done = self.install()
        self.assertEqual(done.returncode, 0, done.stderr)
        calls = self.log.read_text().splitlines()
        self.assertEqual(calls, ["sudo apt-get update -qq",
                                 "sudo apt-get install -y -qq --no-install-recommends libfoo-dev libbar1"])

    def test_without_sudo_it_says_to_run_as_root(self):
        done = self.install()
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("libfoo-dev libbar1", done.stderr)
        self.assertIn("as root", done.stderr)
        self.assertIn("install sudo", done.stderr)
        self.assertNotIn("command not found", done.stderr)
        self.assertFalse(self.log.exists())

    def test_a_package_that_another_install_is_setting_up_is_not_called_missing(self):
        for lock, state in (("lock-frontend", "half-configured"), ("lock", "unpacked"), ("lock", "installed")):
            with self.subTest(lock=lock, state=state):
                self.states(f"libfoo-dev {state}\nlibbar1 {'not-installed' if state == 'installed' else 'installed'}\n")
                done = self.install_while_locked(lock)
                self.assertNotEqual(done.returncode, 0)
                self.assertIn("The package manager is busy", done.stderr)
                self.assertIn("run this command again when it is done", done.stderr.lower())
                self.assertNotIn("missing", done.stderr)
                self.assertEqual(state in ("half-configured", "unpacked"), "setting up libfoo-dev" in done.stderr)
                self.assertFalse(self.log.exists())

    def test_an_install_that_was_stopped_halfway_is_told_apart(self):
        self.states("libfoo-dev half-configured\nlibbar1 installed\n")
        done = self.install()
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("stopped before it had finished setting up: libfoo-dev", done.stderr)
        self.assertIn("dpkg --configure -a", done.stderr)
        self.assertFalse(self.log.exists())

    def test_packages_whose_triggers_are_still_to_run_are_installed(self):
        self.states("libfoo-dev triggers-pending\nlibbar1 triggers-awaited\n")
        done = self.install()
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout + done.stderr, "")
        self.assertFalse(self.log.exists())

    def test_a_package_that_cannot_be_unpacked_is_named_and_the_others_are_unpacked(self):
        (self.folder / "packages.txt").write_text("[peers]\nbroken\nfine\n")
        for tool in ("mkdir", "rm", "touch"):
            (self.bin / tool).symlink_to(shutil.which(tool))
        self.tool("apt-cache", '#!/bin/sh\necho "   $2 | 1.0-1 | http://deb.debian.org/debian bookworm/main"\n')
        self.tool("apt-get", '#!/bin/sh\ncase "$3" in broken=*) echo "E: Failed to fetch broken" >&2; exit 100;; esac\n'
                             ': > "${3%%=*}_1.0-1_amd64.deb"\n')
        self.tool("dpkg-deb", "#!/bin/sh\n")
        cache = self.folder / "cache"
        done = subprocess.run(["/bin/bash", "-c", "set -euo pipefail; source ./build.sh; extract_packages peers"],
                              cwd=self.folder, env={"PATH": str(self.bin), "XDG_CACHE_HOME": str(cache)},
                              capture_output=True, text=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("broken could not be unpacked", done.stderr)
        self.assertIn("E: Failed to fetch broken", done.stderr)
        peers = cache / "lanternova" / "peers"
        self.assertEqual(sorted(path.name for path in peers.iterdir()), ["fine.unpacked"])


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], *sys.argv[1:]])
