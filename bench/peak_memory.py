#!/usr/bin/env python3
"""Plays a level in the scripted driver several times and prints the memory
reading (the driver's `memory` answer) of the run with the median peak, with
every run's peak beside it, as one line of JSON.
    peak_memory.py DRIVE LEVEL [--runs N] [--size WxH]"""

import argparse
import json
import subprocess
import sys
import tempfile

SCRIPT = "frames 120\nplay {level}\nframes 600\nmemory\nquit\n"


def one_run(drive, level, size):
    with tempfile.TemporaryDirectory() as data:
        out = subprocess.run([drive, "--data-dir", data, "--size", size], input=SCRIPT.format(level=level),
                             capture_output=True, text=True, check=True).stdout
    for line in out.splitlines():
        if line.startswith('ok {"heap"'):
            return json.loads(line[3:])
    raise RuntimeError("the driver gave no memory reading")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("drive")
    parser.add_argument("level")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--size", default="1136x640")
    args = parser.parse_args()
    readings = sorted((one_run(args.drive, args.level, args.size) for _ in range(max(1, args.runs))),
                      key=lambda r: r["peak_rss"])
    median = dict(readings[len(readings) // 2])
    median["runs"] = [r["peak_rss"] for r in readings]
    print(json.dumps(median))


if __name__ == "__main__":
    sys.exit(main())
