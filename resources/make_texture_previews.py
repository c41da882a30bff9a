#!/usr/bin/env python3
"""Renders the preview IDB_<name> of every texture of support/TEXTUREPOV.DEF with povray.

Run from the tree's root: python3 resources/make_texture_previews.py
Each texture is laid on the three faces of the materials dialog's preview scene, 160 x 120,
and written as support/trlvPovTexture/IDB_<name>.bmp (the texture library's bitmaps). The
files are committed; run it again when the texture list or the program's textures change.
"""
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TEXTURES = ROOT / "support" / "TEXTUREPOV.DEF"
PROGRAM_INCLUDES = ROOT / "support" / "POV-Ray"
LIBRARY = ROOT / "support" / "trlvPovTexture"

INCLUDES = ["colors.inc", "textures.inc", "stones.inc", "metals.inc", "glass.inc", "woods.inc", "vendak.inc"]

# The preview scene of the materials dialog: camera, light, three faces of a box with the
# matrix that lays the texture on each, and a black ground.
HEAD = ("camera { location <2, 2, -2> look_at  <0, 0,  0> }\n"
        "light_source { <2, 4, -3> color <2.0, 2.0, 2.0> }\n")
FACES = [
    ("polygon { 5, <1.0, 1.0, -1.0> <1.0, 1.0, 1.0> <-1.0, 1.0, 1.0> <-1.0, 1.0, -1.0> <1.0, 1.0, -1.0>\n",
     "  matrix <-1.0, 0.0, 0.0, 0.0, -0.0, 1.0, 0.0, 1.0, 0.0,  0.0, 0.0, 0.0> scale 1 } }\n"),
    ("polygon { 5, <1.0, -0.6, -1.0> <1.0, -0.6, 1.0> <1.0, 1.0, 1.0> <1.0, 1.0, -1.0> <1.0, -0.6, -1.0>\n",
     "  matrix <0.0,1.0,0.0,  -0.0,0.0,1.0,  1.0,-0.0,0.0,  0.0,0.0,0.0> scale 1 } }\n"),
    ("polygon { 5, <-1.0, -0.6, -1.0> <1.0, -0.6, -1.0> <1.0, 1.0, -1.0> <-1.0, 1.0, -1.0> <-1.0, -0.6, -1.0>\n",
     "  matrix <-1.0,0.0,-0.0,  0.0,1.0,0.0,  0.0,0.0,-1.0,  0.0,0.0,0.0> scale 1 }  }\n"),
]
GROUND = "plane { <0, 1, 0>, -1   pigment {  color <0 0 0 >  } }\n"


def textures():
    """(name, mode) of every row of the texture list that is no group header."""
    for line in TEXTURES.read_text(encoding="latin-1").splitlines():
        fields = line.split(",")
        if line.startswith("**") or len(fields) < 4 or not fields[0]:
            continue
        yield fields[0], int(fields[3])


def scene(name, mode):
    """The preview scene of a texture; a row of mode 0 names a pigment."""
    wearing = "pigment { %s }" % name if mode == 0 else name
    text = "".join('#include "%s"\n' % include for include in INCLUDES) + HEAD
    for outline, matrix in FACES:
        text += outline + "texture { " + wearing + matrix
    return text + GROUND


def render(name, mode, folder):
    source = folder / (name + ".pov")
    source.write_text(scene(name, mode), encoding="latin-1")
    image = LIBRARY / ("IDB_%s.bmp" % name)
    command = ["povray", "-D", "-V", "+W160", "+H120", "+FB", "+L%s" % PROGRAM_INCLUDES, "+I%s" % source,
               "+O%s" % image]
    done = subprocess.run(command, cwd=LIBRARY, capture_output=True, text=True)
    if done.returncode != 0 or not image.exists():
        sys.exit("povray failed on %s:\n%s" % (name, done.stderr))


def main():
    LIBRARY.mkdir(exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for name, mode in textures():
            render(name, mode, Path(work))
            print("IDB_%s.bmp" % name)


if __name__ == "__main__":
    main()
