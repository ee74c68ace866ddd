#!/usr/bin/env python3
"""Puts what the opening of the records reads in front of the rest of the start's code and read-only data
(scripts/start_order.py, scripts/start_data_order.py). The opening begins as the start lets go of its pages, and the
kernel maps back 64 KB around each page that is read again: gathered, what it reads comes back with little beside it.
It reads the pages that one start read after its last letting go, noted by opening_pages.c preloaded, on the bench's
full pack as the program rests, and the files and the program's map of the same build:

    cc -shared -fPIC -O2 scripts/opening_pages.c -o /tmp/opening_pages.so -ldl
    build/bin/lanternova-bench --make-pack /tmp/pack
    LANTERNOVA_HOME=/tmp/pack OPENING_PAGES=/tmp/pages LD_PRELOAD=/tmp/opening_pages.so \\
        xvfb-run -a build/bin/lanternova        (ended once it rests)
    scripts/opening_order.py /tmp/pages build

Each function and each part of a file's data that lies on a page that was read is taken, so the front holds somewhat
more than the opening reads; the rest of each list stays as it was, after it."""
import re
import subprocess
import sys
from pathlib import Path

import start_data_order
import start_order

PAGE = 4096


def pages(noted, file):
    return {int(offset, 16) for name, offset in (line.split() for line in Path(noted).read_text().splitlines())
            if name == file}


def functions_on(path, read):
    """The sections of the functions that lie on the pages, in the order of their addresses."""
    listed = subprocess.run(["nm", "-S", "--defined-only", "--numeric-sort", path], capture_output=True, text=True,
                            check=True).stdout
    resolved = start_order.resolvers(path)
    found = {}
    for fields in map(str.split, listed.splitlines()):
        if len(fields) != 4 or fields[2] not in "tTwW" or ".cold" in fields[3]:
            continue
        address, size, name = int(fields[0], 16), int(fields[1], 16), fields[3].removesuffix(".localalias")
        if size and re.fullmatch(r"[\w.$]+", name) and any(
                page in read for page in range(address // PAGE * PAGE, address + size, PAGE)):
            found.update(dict.fromkeys(f"    *(.text.{section})\n" for section in start_order.sections(name, resolved)))
    return found


def put_first(target, header, footer, first):
    rest = [line + "\n" for line in target.read_text().splitlines() if line.startswith("    *")]
    target.write_text(header + "".join(dict.fromkeys([*first, *rest])) + footer)


LIBRARY_DATA = start_data_order.HERE / "start_data_order_library.ld"
LIBRARY_DATA_HEADER = start_data_order.HEADER.replace("program's start", "library's start").replace(
    "start_data_order.py", "opening_order.py")


def data_on(map_file, read):
    """The parts of the files' read-only data that lie on the pages."""
    return dict.fromkeys(f"    {start_data_order.pattern(file)}({section})\n"
                         for address, size, file, section in start_data_order.parts(map_file)
                         if size and re.fullmatch(r"[\w.$]+", section) and any(
                             page in read for page in range(address // PAGE * PAGE, address + size, PAGE)))


def main():
    noted, build = sys.argv[1], Path(sys.argv[2])
    library = next(build.glob("lib/*/lanternova/libkvl.so"))
    program_pages, library_pages = pages(noted, "program"), pages(noted, "library")
    for target, path, read in ((start_order.TARGETS["lanternova"], build / "bin/lanternova", program_pages),
                               (start_order.TARGETS["libkvl.so"], library, library_pages)):
        put_first(target, start_order.HEADER, start_order.FOOTER, functions_on(path, read))
    put_first(start_data_order.TARGET, start_data_order.HEADER, start_data_order.FOOTER,
              data_on(build / "lanternova.map", program_pages))
    put_first(LIBRARY_DATA, LIBRARY_DATA_HEADER, start_data_order.FOOTER, data_on(build / "libkvl.map", library_pages))


if __name__ == "__main__":
    main()
