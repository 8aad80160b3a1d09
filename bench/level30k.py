#!/usr/bin/env python3
"""Prints a plain 30,000-object level: the mixed objects of the loading
benchmark (blocks, spikes, slopes, decoration, portals, rings, triggers),
8 high, for the game to play while its memory is measured."""

KINDS = [
    "1,1,2,{},3,{}", "1,8,2,{},3,{},57,3.4", "1,289,2,{},3,{},6,90", "1,207,2,{},3,{},21,5,22,6",
    "1,18,2,{},3,{},6,45", "1,36,2,{},3,{}", "1,10,2,{},3,{}", "1,901,2,{},3,{},51,3,28,30,29,0,10,1",
    "1,899,2,{},3,{},36,1,7,255,8,0,9,0,23,4", "1,515,2,{},3,{}", "1,88,2,{},3,{}",
    "1,1006,2,{},3,{},51,2,45,0.1",
]

parts = ["kA2,0"]
for i in range(30000):
    parts.append(KINDS[i % len(KINDS)].format(15 + 30 * (i // 8), 15 + 30 * (i % 8)))
print(";".join(parts) + ";")
