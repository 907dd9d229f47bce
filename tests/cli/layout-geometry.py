#!/usr/bin/env python3
"""tarnwick-cli layout on the sample documents, judged by what `info` reads back.

Every layout keeps the lines out of the blocks they join: neither a line's first nor its
last leg runs through the inside of its source or target block. A layered layout down the
page leaves each source at its bottom and enters each target at its top (across the page:
right and left). The circular layout is about as large as its blocks and the spacing need.
The electric symbols' terminals each mean something, so their wires keep them.

Usage: layout-geometry.py TARNWICK_CLI SAMPLES_DIR WORK_DIR"""
import glob
import json
import os
import subprocess
import sys

cli, samples, work = sys.argv[1:4]
os.makedirs(work, exist_ok=True)
SPACING = 30
# Documents whose blocks are symbols with terminals: a layout moves the blocks only.
TERMINALS = {"electric"}
LAYOUTS = {
    "layered": ["--algorithm", "layered"],
    "left-to-right": ["--algorithm", "layered", "--direction", "left-to-right"],
    "force": ["--algorithm", "force"],
    "circular": ["--algorithm", "circular"],
}
failures = []


def info(path):
    return json.loads(subprocess.run([cli, "info", path], check=True, capture_output=True, text=True).stdout)


def parts(description):
    blocks = {c["name"]: c for c in description["controls"] if "points" not in c}
    lines = [c for c in description["controls"] if "points" in c]
    return blocks, lines


def box(block):
    return block["left"], block["top"], block["left"] + block["width"], block["top"] + block["height"]


def inside(block):
    """The block's box less the depth its link points sit inside it: a point on a slanted
    or curved outline is where a line starts, not the block's inside."""
    left, top, right, bottom = box(block)
    depth = max([min(x - left, right - x, y - top, bottom - y) for x, y in block.get("linkPoints", [])] + [0])
    depth += 0.5
    return left + depth, top + depth, right - depth, bottom - depth


def crosses(a, b, area):
    """Whether the segment a-b runs through the open rectangle area."""
    lo, hi = area[:2], area[2:]
    t0, t1 = 0.0, 1.0
    for axis in range(2):
        step = b[axis] - a[axis]
        if step == 0:
            if not lo[axis] < a[axis] < hi[axis]:
                return False
            continue
        ta, tb = sorted(((lo[axis] - a[axis]) / step, (hi[axis] - a[axis]) / step))
        t0, t1 = max(t0, ta), min(t1, tb)
    return t0 < t1


def gap(a, b):
    al, at, ar, ab = box(a)
    bl, bt, br, bb = box(b)
    return max(bl - ar, al - br, bt - ab, at - bb)


def near_side(point, block, side):
    """Whether point lies in the quarter of the block's box toward side."""
    left, top, right, bottom = box(block)
    x, y = point
    quarter_w, quarter_h = (right - left) / 4, (bottom - top) / 4
    return {"bottom": y >= bottom - quarter_h, "top": y <= top + quarter_h,
            "right": x >= right - quarter_w, "left": x <= left + quarter_w}[side]


def offsets(blocks, lines):
    """Where each line end sits relative to its block's corner."""
    result = {}
    for line in lines:
        for end, name in ((0, line["source"]), (-1, line["target"])):
            if name in blocks:
                x, y = line["points"][end]
                result[(line["name"], end)] = (round(x - blocks[name]["left"], 3), round(y - blocks[name]["top"], 3))
    return result


for sample in sorted(glob.glob(os.path.join(samples, "*.dgr"))):
    name = os.path.splitext(os.path.basename(sample))[0]
    before_blocks, before_lines = parts(info(sample))
    for layout, options in LAYOUTS.items():
        out = os.path.join(work, f"{name}-{layout}.dgr")
        subprocess.run([cli, "layout", sample, out, *options, "--spacing", str(SPACING)], check=True)
        blocks, lines = parts(info(out))
        where = f"{name}, {layout}"

        if name in TERMINALS:
            if offsets(blocks, lines) != offsets(before_blocks, before_lines):
                failures.append(f"{where}: a wire moved to another terminal")
        else:
            for line in lines:
                p = line["points"]
                for end in (line["source"], line["target"]):
                    if end not in blocks:
                        continue
                    area = inside(blocks[end])
                    if crosses(p[0], p[1], area) or crosses(p[-2], p[-1], area):
                        failures.append(f"{where}: {line['name']} runs through {end}: {p}")
                source, target = blocks.get(line["source"]), blocks.get(line["target"])
                if not source or not target or source is target:
                    continue
                sides = {"layered": ("bottom", "top", box(target)[1] >= box(source)[3]),
                         "left-to-right": ("right", "left", box(target)[0] >= box(source)[2])}.get(layout)
                if sides and sides[2]:
                    if not near_side(p[0], source, sides[0]) or not near_side(p[-1], target, sides[1]):
                        failures.append(f"{where}: {line['name']} does not run {sides[0]} to {sides[1]}: {p}")

        if layout == "circular":
            # The circle's circumference is about the blocks laid end to end with a gap
            # after each; its width and height are well inside that.
            along = sum(max(b["width"], b["height"]) + SPACING for b in blocks.values())
            left = min(box(b)[0] for b in blocks.values())
            top = min(box(b)[1] for b in blocks.values())
            right = max(box(b)[2] for b in blocks.values())
            bottom = max(box(b)[3] for b in blocks.values())
            if right - left > along or bottom - top > along:
                failures.append(f"{where}: the drawing is {right - left} x {bottom - top}, the blocks need {along}")
            listed = list(blocks.values())
            for i, a in enumerate(listed):
                for b in listed[i + 1:]:
                    if gap(a, b) < SPACING:
                        failures.append(f"{where}: {a['name']} and {b['name']} are {gap(a, b)} apart")

for failure in failures:
    print(failure, file=sys.stderr)
sys.exit(1 if failures else 0)
