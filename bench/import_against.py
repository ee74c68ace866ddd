#!/usr/bin/env python3
"""The 10 MB import of whole records against other builds', in rounds.

    bench/import_against.py THIS_BENCH YARDSTICK_BENCH [OTHER_BENCH...] [--rounds N] [--limit RATIO] [--memory MIB]

Each round runs the DelimitedImportTenMB row of every benchmark program given, one after the other, the order turned
each round, on one file of the program's own export that this build writes first; so each round's ratios are of runs
that met the same load. Prints each round with the load, then for each build the median and the spread of its time and
of its ratio to the yardstick's time in the same round; fails when this build's median ratio is above the limit or its
peak rise is above the memory given.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile


def load():
    with open("/proc/loadavg") as file:
        return " ".join(file.read().split()[:3])


def run(bench, records, folder):
    out = os.path.join(folder, "row.json")
    subprocess.run(
        [bench, "--scouts", "1", "--benchmark_filter=^DelimitedImportTenMB/", "--benchmark_out=" + out,
         "--benchmark_out_format=json"],
        check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        env={**os.environ, "LANTERNOVA_BENCH_RECORDS": records})
    with open(out) as file:
        rows = [row for row in json.load(file)["benchmarks"] if row["name"].startswith("DelimitedImportTenMB")]
    if not rows or rows[0].get("error_occurred"):
        sys.exit(f"{bench}: the row did not run")
    return {"time": rows[0]["real_time"], "processor": rows[0]["cpu_time"], "peak": rows[0]["peak rise MiB"],
            "lines": rows[0]["lines"]}


def spread(values, unit=""):
    return (f"{statistics.median(values):.2f}{unit} (from {min(values):.2f} to {max(values):.2f})" if unit == " x"
            else f"{statistics.median(values):.0f}{unit} (from {min(values):.0f} to {max(values):.0f})")


def main():
    options = argparse.ArgumentParser()
    options.add_argument("builds", nargs="+", help="this build's benchmark program, the yardstick's, then any others")
    options.add_argument("--rounds", type=int, default=6)
    options.add_argument("--limit", type=float, default=1.0)
    options.add_argument("--memory", type=float, default=30)
    args = options.parse_args()
    if len(args.builds) < 2:
        options.error("give this build and the yardstick")
    builds = args.builds
    this, yardstick = builds[0], builds[1]
    with tempfile.TemporaryDirectory() as folder:
        records = os.path.join(folder, "whole records.csv")
        lines = run(this, records, folder)["lines"]  # writes the file, and warms the disk's cache
        print(f"the export: {os.path.getsize(records) / 1e6:.2f} MB, repeated to {lines:.0f} lines of whole records")
        measured = {build: [] for build in builds}
        for round in range(args.rounds):
            order = builds if round % 2 == 0 else builds[::-1]
            before = load()
            figures = {build: run(build, records, folder) for build in order}
            for build in builds:
                figures[build]["ratio"] = figures[build]["time"] / figures[yardstick]["time"]
                measured[build].append(figures[build])
            print(f"round {round + 1} (load {before}): " + "; ".join(
                f"{build} {figures[build]['time']:.0f} ms, processor {figures[build]['processor']:.0f}, peak rise "
                f"{figures[build]['peak']:.1f} MiB, {figures[build]['ratio']:.2f} x" for build in order))
        print(f"load at the end {load()}")
        for build in builds:
            rows = measured[build]
            print(f"{build}: {spread([r['time'] for r in rows], ' ms')}, processor "
                  f"{spread([r['processor'] for r in rows], ' ms')}, peak rise "
                  f"{statistics.median(r['peak'] for r in rows):.1f} MiB; against the yardstick "
                  f"{spread([r['ratio'] for r in rows], ' x')}")
        ratio = statistics.median(r["ratio"] for r in measured[this])
        peak = statistics.median(r["peak"] for r in measured[this])
        passed = ratio <= args.limit and peak <= args.memory
        print(f"{'PASS' if passed else 'FAIL'}: {ratio:.2f} x the yardstick's time (at most {args.limit}), peak rise "
              f"{peak:.1f} MiB (at most {args.memory})")
        return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
