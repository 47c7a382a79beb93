#!/usr/bin/env python3
"""Start-up benchmark of Orvane against an empty Qt Widgets window.

Starts each program N times in turn (on the current DISPLAY, e.g. Xvfb),
measures the time from starting the process to its first painted window,
the CPU time and resident memory it had used by then, then runs each once
idle with the clock ticking and reports the CPU it used. Targets: first
paint within 1.15 x the empty window's, memory within 1.3 x, idle CPU under
0.5 % of one core. Also reports how many shared objects each has loaded
once painted, and fails when Orvane has loaded Qt Multimedia, Print Support
or SQL by then (their modules load them at first use only).

Usage: run_startup.py <build folder> [runs] [idle seconds]
"""

import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def start(program, folder, extra=()):
    began = time.monotonic()
    process = subprocess.Popen([str(program), "--dossier", folder, *extra],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    first = process.stdout.readline()
    elapsed = time.monotonic() - began
    rest = process.stdout.read()
    if process.wait(timeout=120) != 0:
        sys.exit(f"{program}: ended with status {process.returncode}")
    if not first.startswith("painted"):
        sys.exit(f"{program}: no paint reported ({first!r})")
    painted = dict(item.split("=", 1) for item in first.split()[1:])
    return elapsed, int(painted["rss_kb"]), rest, float(painted["cpu_ms"]) / 1000


def fields(rest, tag):
    """The key=value fields of the line of `rest` that starts with `tag`."""
    for line in rest.splitlines():
        if line.startswith(tag + " "):
            return dict(item.split("=", 1) for item in line.split()[1:])
    return {}


def main():
    build = pathlib.Path(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    idle = sys.argv[3] if len(sys.argv) > 3 else "20"
    programs = {"orvane": build / "bench-bin" / "bench_startup_orvane",
                "empty": build / "bench-bin" / "bench_startup_empty"}
    folder = tempfile.mkdtemp(prefix="tess-bench-")
    shutil.copy(build / "bin" / "Saints.txt", folder)
    results = {name: ([], [], []) for name in programs}
    loaded = {}
    for name, program in programs.items():  # warm the file cache
        loaded[name] = fields(start(program, folder)[2], "loaded")
    for _ in range(runs):
        for name, program in programs.items():
            elapsed, rss, _, cpu = start(program, folder)
            results[name][0].append(elapsed * 1000)
            results[name][1].append(rss)
            results[name][2].append(cpu * 1000)
    for name, (times, rss, cpu) in results.items():
        print(f"{name:7} start-up median {statistics.median(times):7.1f} ms "
              f"(min {min(times):.1f}, max {max(times):.1f}), CPU median {statistics.median(cpu):.1f} ms; "
              f"resident median {statistics.median(rss)} kB")
    time_ratio = statistics.median(results["orvane"][0]) / statistics.median(results["empty"][0])
    rss_ratio = statistics.median(results["orvane"][1]) / statistics.median(results["empty"][1])
    cpu_ratio = statistics.median(results["orvane"][2]) / statistics.median(results["empty"][2])
    print(f"ratio   start-up {time_ratio:.2f} x (CPU {cpu_ratio:.2f} x), resident memory {rss_ratio:.2f} x "
          f"(targets 1.15 x and 1.3 x)")
    later = {"multimedia": "Qt Multimedia", "printsupport": "Qt Print Support", "sql": "Qt SQL"}
    for name, found in loaded.items():
        flags = ", ".join(f"{label}: {'yes' if found.get(key) == '1' else 'no'}" for key, label in later.items())
        print(f"{name:7} shared objects once painted: {found.get('shared_objects', '?')}, loaded {flags}")
    for name, program in programs.items():
        _, _, rest, _ = start(program, folder, ("--idle", idle))
        idle_line = next((line for line in rest.splitlines() if line.startswith("idle ")), rest.strip())
        print(f"{name:7} idle: {idle_line} (target < 0.5 % for orvane)")
    shutil.rmtree(folder)
    early = [label for key, label in later.items() if loaded["orvane"].get(key) != "0"]
    if early:
        sys.exit(f"orvane: loaded at start-up (or the probe did not say): {', '.join(early)}")


if __name__ == "__main__":
    main()
