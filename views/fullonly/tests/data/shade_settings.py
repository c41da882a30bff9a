# Prints the shade settings of the drawing as ezdxf reads them, one a line: "NAME value" for
# the drawing variables 262 to 269 (a point as x y z, reals as Python writes them back
# exactly), then "EXCLUDED" followed by the wildcards of the shadow-free layers record, each
# after a "|", when the drawing has that record.
import sys

import ezdxf

NAMES = ("COLOR", "GHATCH", "MHATCH", "FSHATCH", "ANGHATCH", "DIRLUCE", "SFUMA", "SECONDOCOL")
FIRST = 262

doc = ezdxf.readfile(sys.argv[1])
for record in doc.objects:
    kind = record.dxftype()
    tags = record.xtags.subclasses[-1][1:] if kind in ("TRLV_SETUP", "TRLV_LAYEROMBRA") else []
    if kind == "TRLV_SETUP":
        for name, tag in zip(NAMES, tags[FIRST:FIRST + len(NAMES)]):
            value = " ".join(repr(c) for c in tag.value) if tag.code == 1010 else str(tag.value)
            print(f"SETOMBRE_{name} {value}")
    elif kind == "TRLV_LAYEROMBRA":
        print("EXCLUDED" + "".join(f"|{t.value}" for t in tags if t.code == 300))
