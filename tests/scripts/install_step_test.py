"""The install step of scripts/build.sh, as a user who is not root: with sudo it calls apt-get itself, so that a
sudoers rule for apt-get alone lets it through, and without sudo it says what to do instead."""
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


class InstallStep(unittest.TestCase):
    def setUp(self):
        if os.geteuid() != 0:
            self.skipTest("needs root to become another user")
        self.folder = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        self.folder.chmod(0o777)
        (self.folder / "packages.txt").write_text("[program]\nlibfoo-dev\nlibbar1\n")
        # The other user may not enter the folder of the checkout.
        shutil.copy(BUILD_SH, self.folder / "build.sh")
        self.bin = self.folder / "bin"
        self.bin.mkdir()
        self.log = self.folder / "calls.log"
        for tool in ("awk", "basename", "cat"):
            (self.bin / tool).symlink_to(shutil.which(tool))
        self.tool("dpkg-query", NOT_INSTALLED)
        self.tool("apt-get", RECORDER.format(log=self.log))

    def tool(self, name, text):
        path = self.bin / name
        path.write_text(text)
        path.chmod(0o755)

    def install(self):
        script = 'set -euo pipefail; source ./build.sh; install_packages program'
        return subprocess.run(
            [shutil.which("setpriv"), f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups", "/bin/bash", "-c", script],
            cwd=self.folder, env={"PATH": str(self.bin)}, capture_output=True, text=True, timeout=60)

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


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], *sys.argv[1:]])
