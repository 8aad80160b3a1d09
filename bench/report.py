#!/usr/bin/env python3
"""Turns one run of zarvix-bench (its JSON) and the game's memory reading
into the table of docs/performance.md: each figure beside its target and,
where there is one, its floor measured in the same run."""

import json
import sys

MS = 1e-3
US = 1e-6


def main():
    with open(sys.argv[1]) as f:
        data = json.load(f)
    memory = json.loads(sys.argv[2]) if len(sys.argv) > 2 and sys.argv[2].strip() else {}
    runs = {b["name"]: b for b in data["benchmarks"] if b.get("run_type", "iteration") == "iteration"}
    # A benchmark run several times stands for its median.
    for b in data["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") == "median":
            runs[b["run_name"]] = b

    def find(name):
        # Exact, or with the run's own suffix ("/iterations:60").
        return runs.get(name) or next((b for n, b in runs.items() if n.startswith(name + "/")), None)

    def seconds(name, kind="cpu_time"):
        b = find(name)
        if not b:
            return None
        scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1}[b["time_unit"]]
        return b[kind] * scale

    def counter(name, key):
        b = find(name)
        return b.get(key) if b else None

    def ms(v):
        return "n/a" if v is None else f"{v / MS:.1f} ms"

    def us(v):
        return "n/a" if v is None else f"{v / US:.0f} µs"

    def times(v):
        return "n/a" if v is None else f"{v:.2f}×"

    frame3k = seconds("BM_PlayFrame/3000", "cpu_time")
    frame30k = seconds("BM_PlayFrame/30000", "cpu_time")
    rows = [
        ("Opening a 30,000-object level", ms(seconds("BM_OpenLevel/30000")), "150 ms",
         ms(seconds("BM_FloorOpenLevel")) + " (inflate and numbers)"),
        ("Creating 30,000 mixed objects from their text", ms(seconds("BM_CreateLevelObjects")), "60 ms",
         ms(seconds("BM_FloorCreateLevelObjects")) + " (numbers)"),
        ("Heap per created object", fmt_bytes(counter("BM_CreateLevelObjects", "bytes_per_object")), "2 KB", ""),
        ("A play frame's own CPU time, 1,000 objects in view (3,000-object level; median of 5)", us(frame3k), "1 ms", ""),
        ("The same in a 30,000-object level (median of 5)", us(frame30k), "1 ms", ""),
        ("30,000-object frame over 3,000-object frame", times(frame30k / frame3k if frame3k and frame30k else None),
         "at most 1.2×", ""),
        ("Draw calls of a drawn play frame", fmt_int(counter("BM_PlayFrameDrawCalls", "draw_calls")), "at most 40", ""),
        ("1,000 moving sprites through the engine", us(seconds("BM_EngineFrame")), "",
         us(seconds("BM_BareGLFrame")) + " (bare GL)"),
        ("Engine frame over bare GL, wall clock", times(counter("BM_EngineOverBareGL", "ratio")), "at most 1.2×",
         "1× (bare GL)"),
        ("Engine frame over bare GL, main thread's CPU", times(counter("BM_EngineOverBareGL", "cpu_ratio")), "", ""),
        ("Opening a 30,000-object level in the editor", ms(seconds("BM_EditorOpen")), "250 ms",
         ms(seconds("BM_FloorEditorOpen")) + " (inflate and numbers)"),
        ("Saving it", ms(seconds("BM_EditorSave")), "100 ms", ""),
        ("An editor scrolling frame's own CPU time", us(seconds("BM_EditorScrollFrame", "cpu_time")), "2 ms", ""),
        ("Moving or undoing 5,000 selected objects", ms(seconds("BM_EditorMoveAndUndo5000")), "16 ms", ""),
        (f"Peak memory of the game playing a 30,000-object level, median of {len(memory.get('runs', [0]))} runs",
         fmt_mb(memory.get("peak_rss")), "at most 200 MB",
         ""),
    ]
    print("| What | Measured (CPU time) | Target | Floor, same run |")
    print("|---|---|---|---|")
    for row in rows:
        print("| " + " | ".join(row) + " |")


def fmt_bytes(v):
    return "n/a" if v is None else f"{v / 1024:.2f} KB"


def fmt_int(v):
    return "n/a" if v is None else f"{v:.0f}"


def fmt_mb(v):
    # The target is in MB of 10^6 bytes; the MiB beside it is what most tools show.
    return "n/a" if v is None else f"{v / 1e6:.1f} MB ({v / (1 << 20):.1f} MiB)"


if __name__ == "__main__":
    main()
