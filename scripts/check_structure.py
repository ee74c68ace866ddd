#!/usr/bin/env python3
"""Checks what the compiler cannot: includes run only downward, and no two global types share a name."""
import collections
import pathlib
import re
import sys

FLOORS = ["kvl/platform", "kvl/foundation", "kvl/reports", "kvl/services", "lanternova/data", "lanternova/common",
          "lanternova/unit", "lanternova/comms", "lanternova/exchange", "lanternova/reports", "lanternova/members",
          "lanternova/advancement", "lanternova/shell"]


def floor(path):
    return next((number for number, name in enumerate(FLOORS) if path.startswith(name + "/")), len(FLOORS))


faults = []
definitions = collections.defaultdict(list)
for folder in ("kvl", "lanternova", "tests", "bench"):
    for file in sorted(pathlib.Path(folder).rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        text = file.read_text()
        faults += [f"{file} includes {header} of a higher floor" for header in re.findall(r'#include "(.+)"', text)
                   if floor(header) > floor(str(file))]
        # Two such types link without a word, and then share each other's inline functions.
        outside_namespaces = re.sub(r"^namespace.*?^} // namespace", "", text, flags=re.S | re.M)
        for name in re.findall(r"^(?:class|struct|enum class) (\w+)(?: final)? [:{]", outside_namespaces, re.M):
            definitions[name].append(str(file))
faults += [f"{name} is defined in {' and '.join(files)}" for name, files in definitions.items() if len(files) > 1]

sys.exit("\n".join(faults) or None)
