#!/usr/bin/env python3
"""Writes the order in which the program and the library are linked: the functions that a start runs, gathered in
front of all the others, so that the start maps few pages of code. It reads a count of one start, made on the
bench's full pack as the program rests, of a build linked in the order or without it:

    build/bin/lanternova-bench --make-pack /tmp/pack
    LANTERNOVA_HOME=/tmp/pack xvfb-run -a valgrind --tool=callgrind --demangle=no --callgrind-out-file=start.out \\
        build/bin/lanternova          (ended once it rests)
    scripts/start_order.py start.out

A function that the list misses, or that was renamed since, only lies among the others."""
import re
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
TARGETS = {"lanternova": HERE / "start_order_program.ld", "libkvl.so": HERE / "start_order_library.ld"}
HEADER = """/* The functions that the program's start runs, in front of the rest of the code: made by scripts/start_order.py. */
SECTIONS
{
  .text.start :
  {
"""
FOOTER = """  }
}
INSERT BEFORE .text;
"""


def defined(path):
    """The names of the functions that the file defines."""
    listed = subprocess.run(["nm", "--defined-only", path], capture_output=True, text=True).stdout
    return {fields[2] for fields in map(str.split, listed.splitlines()) if len(fields) == 3 and fields[1] in "tTwW"}


def ran(count):
    """The functions that ran, by the file that holds them, in the order in which the count names them, and the
    files' paths. Valgrind gives no file for the functions that the order has put in front of the others (it takes
    only .text for code), so those are given to the file that defines them."""
    objects, names, found, paths = {}, {}, {}, {}
    current = None
    for line in Path(count).read_text().splitlines():
        match = re.match(r"^(c?ob|c?fn)=\((\d+)\)(?: (.*))?$", line)
        if not match:
            continue
        kind, number, name = match.groups()
        table = objects if kind.endswith("ob") else names
        if name:
            # A function that calls itself is named again with the depth of the call.
            table[number] = re.sub(r"'\d+$", "", name)
            if kind.endswith("ob") and Path(name).name in TARGETS:
                paths[Path(name).name] = name
        if kind == "ob":
            current = Path(objects[number]).name
        elif kind == "fn" and (current in TARGETS or current == "???"):
            found.setdefault(current, {})[names[number]] = None
    unplaced = found.pop("???", {})
    for target, path in paths.items():
        own = defined(path)
        for function in unplaced:
            if function in own:
                found.setdefault(target, {})[function] = None
    return found, paths


def resolvers(path):
    """The names of the functions of a file that a resolver picks as it is loaded."""
    listed = subprocess.run(["nm", "--defined-only", path], capture_output=True, text=True, check=True).stdout
    return {line.split()[2] for line in listed.splitlines() if len(line.split()) == 3 and line.split()[1] == "i"}


def sections(function, resolved):
    """The sections that hold it: a constructor's or destructor's one body goes by either of its names, and a
    function built for several processors is picked by a resolver that runs as the file is loaded, under the
    function's own name."""
    yield function
    for one, other in (("C1E", "C2E"), ("C2E", "C1E"), ("C1I", "C2I"), ("C2I", "C1I"), ("D1E", "D2E"), ("D2E", "D1E")):
        if one in function:
            yield function.replace(one, other, 1)
    if function in resolved:
        yield function + ".resolver"


def main():
    found, paths = ran(sys.argv[1])
    for target, functions in found.items():
        resolved = resolvers(paths[target])
        # The static initialisers lie together already; a name that a pattern cannot hold is left where it is,
        # and valgrind's addresses of code that it could not name are no sections.
        wanted = dict.fromkeys(section for function in functions if not function.startswith(("_GLOBAL__sub_I", "0x"))
                               and re.fullmatch(r"[\w.$]+", function) for section in sections(function, resolved))
        TARGETS[target].write_text(HEADER + "".join(f"    *(.text.{name})\n" for name in wanted) + FOOTER)


if __name__ == "__main__":
    main()
