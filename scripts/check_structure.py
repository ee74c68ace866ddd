#!/usr/bin/env python3
"""Checks what the compiler cannot: includes run only downward, and no two global types share a name."""
import collections
import pathlib
import re
import sys

FLOORS = ["kvl/platform", "kvl/foundation", "kvl/reports", "kvl/services", "lanternova/data", "lanternova/common",
          "lanternova/unit", "lanternova/comms", "lanternova/exchange", "lanternova/reports", "lanternova/members",
          "lanternova/advancement", "lanternova/shell"]


# The converter is a program of its own: it stands on the library and the program's records, and nothing includes it.
CONVERTER = "convertln"
CONVERTER_FLOOR = FLOORS.index("lanternova/data")


def floor(path):
    if path.startswith(CONVERTER + "/"):
        return CONVERTER_FLOOR
    return next((number for number, name in enumerate(FLOORS) if path.startswith(name + "/")), len(FLOORS))


def includes_upward(header, file):
    if header.startswith(CONVERTER + "/"):
        return not (file.startswith(CONVERTER + "/") or file.startswith("tests/"))
    return floor(header) > floor(file)


faults = []
definitions = collections.defaultdict(list)
for folder in ("kvl", "lanternova", CONVERTER, "tests", "bench"):
    for file in sorted(pathlib.Path(folder).rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        text = file.read_text()
        faults += [f"{file} includes {header} of a higher floor" for header in re.findall(r'#include "(.+)"', text)
                   if includes_upward(header, str(file))]
        # Two such types link without a word, and then share each other's inline functions.
        outside_namespaces = re.sub(r"^namespace.*?^} // namespace", "", text, flags=re.S | re.M)
        for name in re.findall(r"^(?:class|struct|enum class) (\w+)(?: final)? [:{]", outside_namespaces, re.M):
            definitions[name].append(str(file))
faults += [f"{name} is defined in {' and '.join(files)}" for name, files in definitions.items() if len(files) > 1]

sys.exit("\n".join(faults) or None)
