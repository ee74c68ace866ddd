"""The built programs look for their libraries only in folders named from their own place: an empty or relative entry
in their search path would have the loader take a library of that name from whatever folder the user is in."""
import subprocess
import sys
import unittest


def search_path(binary):
    dynamic = subprocess.run(["readelf", "-d", binary], check=True, capture_output=True, text=True).stdout
    for line in dynamic.splitlines():
        if "(RUNPATH)" in line or "(RPATH)" in line:
            return line.split("[", 1)[1].rsplit("]", 1)[0].split(":")
    return []


class LibrarySearchPath(unittest.TestCase):
    def test_every_entry_is_anchored(self):
        for binary in BINARIES:
            with self.subTest(binary=binary):
                entries = search_path(binary)
                self.assertTrue(entries, "no search path: the library would not be found")
                for entry in entries:
                    self.assertTrue(entry.startswith("$ORIGIN/") or entry.startswith("/"), f"entry {entry!r}")


if __name__ == "__main__":
    BINARIES = sys.argv[1:]
    unittest.main(argv=sys.argv[:1])
