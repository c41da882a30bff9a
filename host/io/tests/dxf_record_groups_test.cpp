// Records of other programs' DXF files with groups the host does not keep, or groups that
// name records read later: what the host keeps of them reads back in ezdxf after a save.
#include <gtest/gtest.h>

#include <string>

#include "dbapi.h"
#include "testing/dxf_audit.h"
#include "testing/temp_folder.h"
#include "transcript.h"

namespace {

using trlvhost::test::runEzdxf;

struct Case {
  const char* name;
  const char* write;  // an ezdxf program writing sys.argv[1]
  const char* read;   // an ezdxf program printing what sys.argv[1] holds
  const char* expected;
};

const Case kCases[] = {
    // A true colour (420) stands before the linetype, lineweight and plot flag.
    {"layer with a true colour",
     R"(
doc = ezdxf.new("R2004", setup=True)
layer = doc.layers.add("TC", true_color=ezdxf.rgb2int((10, 20, 30)), linetype="DASHED",
                       lineweight=50, color=5)
layer.dxf.plot = 0
doc.saveas(sys.argv[1])
)",
     R"(
layer = ezdxf.readfile(sys.argv[1]).layers.get("TC")
print(layer.dxf.color, layer.dxf.linetype, layer.dxf.lineweight, layer.dxf.plot)
)",
     "5 DASHED 50 0\n"},
    // R12 names the arrow block in group 5, which later releases use for handles.
    {"R12 dimension style",
     R"(
doc = ezdxf.new("R12")
doc.blocks.new("TICK").add_line((0, 0), (1, 1))
doc.dimstyles.new("R12STYLE", dxfattribs={"dimblk": "TICK", "dimasz": 3.5, "dimtxt": 2.0,
                                          "dimexe": 1.5})
doc.saveas(sys.argv[1])
)",
     R"(
style = ezdxf.readfile(sys.argv[1]).dimstyles.get("R12STYLE")
print(style.dxf.dimblk, style.dxf.dimasz, style.dxf.dimtxt, style.dxf.dimexe)
)",
     "TICK 3.5 2.0 1.5\n"},
    // The arrow blocks' records come in BLOCK_RECORD, after DIMSTYLE.
    {"dimension style arrow blocks",
     R"(
doc = ezdxf.new("R2000")
for name in ("TICK", "DOT1", "DOT2"):
    doc.blocks.new(name).add_line((0, 0), (1, 1))
style = doc.dimstyles.new("ARROWS")
style.set_arrows(blk="TICK", blk1="DOT1", blk2="DOT2")
style.dxf.dimsah = 1
doc.saveas(sys.argv[1])
)",
     R"(
style = ezdxf.readfile(sys.argv[1]).dimstyles.get("ARROWS")
print(style.dxf.dimblk, style.dxf.dimblk1, style.dxf.dimblk2, style.dxf.dimsah)
)",
     "TICK DOT1 DOT2 1\n"},
    // Ellipse and spline edges are kept as read, with the other edges and loops.
    {"hatch with ellipse and spline edges",
     R"(
doc = ezdxf.new("R2000")
hatch = doc.modelspace().add_hatch(color=1)
path = hatch.paths.add_edge_path()
path.add_ellipse((0, 0), major_axis=(10, 0), ratio=0.5, start_angle=0, end_angle=180)
path.add_line((-10, 0), (10, 0))
path = hatch.paths.add_edge_path()
path.add_spline(control_points=[(20, 0), (25, 10), (30, 0)], knot_values=[0, 0, 0, 1, 1, 1],
                degree=2)
path.add_line((30, 0), (20, 0))
doc.saveas(sys.argv[1])
)",
     R"(
hatch = ezdxf.readfile(sys.argv[1]).modelspace().query("HATCH")[0]
for path in hatch.paths:
    for edge in path.edges:
        if edge.type == ezdxf.entities.boundary_paths.EdgeType.ELLIPSE:
            print("ellipse", tuple(edge.center), tuple(edge.major_axis), edge.ratio,
                  round(edge.start_angle, 9), round(edge.end_angle, 9), edge.ccw)
        elif edge.type == ezdxf.entities.boundary_paths.EdgeType.SPLINE:
            print("spline", edge.degree, [tuple(p) for p in edge.control_points],
                  list(edge.knot_values), edge.rational, edge.periodic)
        else:
            print(edge.type.name, tuple(edge.start), tuple(edge.end))
)",
     "ellipse (0.0, 0.0) (10.0, 0.0) 0.5 0.0 180.0 True\n"
     "LINE (-10.0, 0.0) (10.0, 0.0)\n"
     "spline 2 [(20.0, 0.0), (25.0, 10.0), (30.0, 0.0)] [0.0, 0.0, 0.0, 1.0, 1.0, 1.0] 0 0\n"
     "LINE (30.0, 0.0) (20.0, 0.0)\n"},
};

TEST(DxfRecordGroups, WhatTheHostKeepsReadsBackInAnotherProgram) {
  trlvhost::test::TempFolder folder;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string source = folder.file("source.dxf");
    auto written = runEzdxf(c.write, {source});
    ASSERT_EQ(written.status, 0) << written.output;
    auto before = runEzdxf(c.read, {source});
    ASSERT_EQ(before.output, c.expected) << "the source holds what the case says";

    AcDbDatabase db(false);
    ASSERT_EQ(db.readDwgFile(source.c_str()), Acad::eOk) << trlvhost::transcript().text();
    std::string saved = folder.file("saved.dxf");
    ASSERT_EQ(db.saveAs(saved.c_str()), Acad::eOk) << trlvhost::transcript().text();
    EXPECT_EQ(runEzdxf(c.read, {saved}).output, c.expected);
    auto audit = trlvhost::test::auditDxf(saved);
    EXPECT_EQ(audit.status, 0) << audit.output;
  }
}

}  // namespace
