# Prints the rows of the drawing's rendering material table (the TRLV_MATPOV object) as
# ezdxf reads them, one a line: "key|layer|texture|scale|mode".
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
tables = doc.objects.query("TRLV_MATPOV")
if len(tables) != 1:
    sys.exit("%d TRLV_MATPOV objects" % len(tables))
# The groups of the subclass marker "100 TRLV_MATPOV", after the marker.
subclass = next(s for s in tables[0].xtags.subclasses if s[0].code == 100 and s[0].value == "TRLV_MATPOV")
tags = list(subclass)[1:]
count = int(tags[0].value)
fields = tags[1:]
if len(fields) != 5 * count:
    sys.exit("%d rows announced, %d groups" % (count, len(fields)))
for i in range(count):
    key, layer, texture, scale, mode = (tag.value for tag in fields[5 * i:5 * i + 5])
    print("%s|%s|%s|%g|%d" % (key, layer, texture, float(scale), int(mode)))
