#!/usr/bin/env python3
"""Writes the order of the program's read-only data: what its start reads, gathered apart from the rest, so that the
start maps few pages of it (the kernel maps 64 KB around each page that is read, and the texts and tables that the
start reads lie in the data of many files). It reads the pages that one start read, noted by start_data_pages.c
on the bench's full pack as the program rests, and the program's map of the same build:

    cc -shared -fPIC -O2 scripts/start_data_pages.c -o /tmp/start_data_pages.so -ldl
    build/bin/lanternova-bench --make-pack /tmp/pack
    LANTERNOVA_HOME=/tmp/pack START_DATA_PAGES=/tmp/pages LD_PRELOAD=/tmp/start_data_pages.so \\
        xvfb-run -a build/bin/lanternova        (ended once it rests)
    scripts/start_data_order.py /tmp/pages build/lanternova.map

Every part of a file's data that lies on a page that was read is taken, so the list holds somewhat more than the
start reads; a part that the list misses only lies among the others. The parts that a start reads differ a little
from one start to the next (its threads), so the list is extended by what a count finds, not written anew: a second
count on the build that the first list made takes in what the first missed. Empty the list to begin again."""
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
TARGET = HERE / "start_data_order_program.ld"
# It begins a window of 64 KB, which the kernel maps whole as one of its pages is read: the opening's part, at its
# front, then comes back with none of the data before it.
HEADER = """/* The read-only data that the program's start reads, apart from the rest: made by scripts/start_data_order.py. */
SECTIONS
{
  .rodata.start : ALIGN(0x10000)
  {
"""
FOOTER = """  }
}
INSERT AFTER .rodata;
"""
PAGE = 4096


def parts(map_file):
    """The parts of the files' read-only data as the map places them: (address, size, file, section)."""
    found, name, inside = [], None, False
    for line in Path(map_file).read_text().splitlines():
        if re.match(r"^\.\S", line):
            inside = re.match(r"^\.rodata(\.start)?(\s|$)", line) is not None
            continue
        if not inside:
            continue
        whole = re.match(r"^ (\.rodata\S*)\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*)$", line)
        alone = re.match(r"^ (\.rodata\S*)$", line)
        rest = re.match(r"^\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*)$", line)
        if whole:
            found.append((int(whole[2], 16), int(whole[3], 16), whole[4], whole[1]))
        elif alone:
            name = alone[1]
        elif rest and name:
            found.append((int(rest[1], 16), int(rest[2], 16), rest[3], name))
            name = None
        else:
            name = None
    return found


def pattern(file):
    """How a linker script names the file: a member of an archive by the archive's name and its own."""
    member = re.match(r"^(.*)\((.*)\)$", file)
    if member:
        return f"*{Path(member[1]).name}:{member[2]}"
    return "*" + "/".join(Path(file).parts[-3:])


def main():
    read = {int(line, 16) for line in Path(sys.argv[1]).read_text().split()}
    wanted = dict.fromkeys(line + "\n" for line in TARGET.read_text().splitlines() if line.startswith("    *"))
    for address, size, file, section in parts(sys.argv[2]):
        if size and any(page in read for page in range(address // PAGE * PAGE, address + size, PAGE)):
            if re.fullmatch(r"[\w.$]+", section):
                wanted[f"    {pattern(file)}({section})\n"] = None
    TARGET.write_text(HEADER + "".join(wanted) + FOOTER)


if __name__ == "__main__":
    main()
