"""The link order of the start is written from a count of one start. A count made on a build that is already linked
in that order names no file for the functions in front (valgrind takes only .text for code): they must stay in the
order, each for the file that defines it, and valgrind's bare addresses are no functions."""
import importlib.util
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "start_order.py"


class StartOrder(unittest.TestCase):
    def test_functions_already_in_front_are_kept_for_their_file(self):
        with tempfile.TemporaryDirectory() as folder:
            folder = Path(folder)
            for name, functions in {"lanternova": ("inFront", "inText"), "libkvl.so": ("ofTheLibrary",)}.items():
                source = folder / f"{name}.c"
                source.write_text("".join(f"int {function}(void) {{ return 1; }}\n" for function in functions))
                subprocess.run(["gcc", "-shared", "-fPIC", source, "-o", folder / name], check=True)
            count = folder / "start.out"
            count.write_text(f"""ob=(1) {folder}/lanternova
fn=(1) inText
ob=(2) ???
fn=(2) inFront
fn=(3) ofTheLibrary
fn=(4) 0x0000000000116f00
cob=(3) {folder}/libkvl.so
cfn=(5) unseen
""")
            spec = importlib.util.spec_from_file_location("start_order", SCRIPT)
            order = importlib.util.module_from_spec(spec)
            spec.loader.exec_module(order)
            order.TARGETS = {"lanternova": folder / "program.ld", "libkvl.so": folder / "library.ld"}
            sys.argv = ["start_order.py", str(count)]
            order.main()
            self.assertIn("*(.text.inText)\n    *(.text.inFront)\n", (folder / "program.ld").read_text())
            self.assertNotIn("ofTheLibrary", (folder / "program.ld").read_text())
            self.assertNotIn("0x", (folder / "program.ld").read_text())
            self.assertIn("*(.text.ofTheLibrary)\n", (folder / "library.ld").read_text())


if __name__ == "__main__":
    unittest.main()
