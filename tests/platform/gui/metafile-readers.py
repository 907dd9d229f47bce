#!/usr/bin/env python3
"""The metafiles we write, as another program reads them.

Every sample document is exported as PNG, EMF and WMF by tarnwick-cli; Inkscape renders each
metafile, and the rendering is compared with our PNG, not byte by byte but by where there is
ink: both images are cut into 8 x 8 pixel cells, and a cell that has ink in one image must
have ink in the same cell or a neighbouring one of the other. Fonts, anti-aliasing and
dashes may differ between renderers; a line, an arrow head, a text or a block that one of
them leaves out may not.

Usage: metafile-readers.py TARNWICK_CLI SAMPLES_DIR WORK_DIR
Exits 77 (skipped) when Inkscape or ImageMagick is not installed."""
import glob
import os
import shutil
import subprocess
import sys

CELL = 8
DARK = 160  # grey levels below this are ink
MIN_INK = 3  # dark pixels that make a cell inked
# Cells of one image without ink anywhere near in the other: a few may come from a glyph
# drawn a pixel wider; a missing line of the shortest connector already leaves more.
ALLOWED = 3


def gray_pixels(path):
    """The image flattened onto white, as (width, height, bytes of grey levels)."""
    pgm = subprocess.run(["convert", path, "-background", "white", "-flatten", "-colorspace", "gray",
                          "-depth", "8", "pgm:-"], check=True, capture_output=True).stdout
    # P5 header: magic, width, height, maximum, each followed by white space.
    fields, pos = [], 0
    while len(fields) < 4:
        while pgm[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not pgm[pos:pos + 1].isspace():
            pos += 1
        fields.append(pgm[start:pos])
    width, height = int(fields[1]), int(fields[2])
    return width, height, pgm[pos + 1:pos + 1 + width * height]


def inked_cells(image):
    width, height, pixels = image
    counts = {}
    for y in range(height):
        row = pixels[y * width:(y + 1) * width]
        cy = y // CELL
        for x, v in enumerate(row):
            if v < DARK:
                key = (x // CELL, cy)
                counts[key] = counts.get(key, 0) + 1
    return {k for k, n in counts.items() if n >= MIN_INK}


def unmatched(cells, other):
    return sorted(c for c in cells
                  if not any((c[0] + dx, c[1] + dy) in other for dx in (-1, 0, 1) for dy in (-1, 0, 1)))


def main():
    cli, samples, work = sys.argv[1:4]
    if not shutil.which("inkscape") or not shutil.which("convert"):
        print("Inkscape or ImageMagick is not installed: skipped")
        return 77
    os.makedirs(work, exist_ok=True)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    failures = []
    documents = sorted(glob.glob(os.path.join(samples, "*.dgr")))
    if not documents:
        print("no sample documents in " + samples)
        return 1
    for document in documents:
        name = os.path.splitext(os.path.basename(document))[0]
        ours = os.path.join(work, name + ".png")
        subprocess.run([cli, "export", document, ours, "--size", "netto"], check=True, env=env)
        reference = gray_pixels(ours)
        reference_cells = inked_cells(reference)
        for kind in ("emf", "wmf"):
            metafile = os.path.join(work, name + "." + kind)
            rendered = os.path.join(work, name + "-" + kind + "-inkscape.png")
            subprocess.run([cli, "export", document, metafile, "--size", "netto"], check=True, env=env)
            subprocess.run(["inkscape", metafile, "--export-type=png", "--export-filename=" + rendered],
                           check=True, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            theirs = gray_pixels(rendered)
            label = name + "." + kind
            if theirs[:2] != reference[:2]:
                failures.append("%s: Inkscape renders %dx%d, our PNG is %dx%d" % (label, *theirs[:2], *reference[:2]))
                continue
            cells = inked_cells(theirs)
            missing = unmatched(reference_cells, cells)
            extra = unmatched(cells, reference_cells)
            print("%s: %d inked cells, %d missing in Inkscape's rendering, %d only there" %
                  (label, len(reference_cells), len(missing), len(extra)))
            if len(missing) > ALLOWED:
                failures.append("%s: ink missing around pixels %s" %
                                (label, ", ".join("(%d, %d)" % (x * CELL, y * CELL) for x, y in missing[:12])))
            if len(extra) > ALLOWED:
                failures.append("%s: ink that our PNG lacks around pixels %s" %
                                (label, ", ".join("(%d, %d)" % (x * CELL, y * CELL) for x, y in extra[:12])))
    for f in failures:
        print("FAILED: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
