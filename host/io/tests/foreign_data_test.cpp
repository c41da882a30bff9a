// A drawing of another program keeps what the host does not model (objects, entities and
// header variables) through open and save, in a DXF file and through the binary drawing;
// ezdxf reads the saved file back and compares it with the source value by value.
#include <gtest/gtest.h>

#include <string>

#include "dbapi.h"
#include "drawing_samples.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"
#include "testing/temp_folder.h"
#include "transcript.h"

namespace {

using trlvhost::test::runEzdxf;

// An R2018 drawing: ezdxf adds MATERIAL, MLEADERSTYLE and DICTIONARYVAR objects and the
// header variables of that release; the ELLIPSE and MTEXT entities and the polygon mesh
// (a POLYLINE with its VERTEX records) are not host classes.
constexpr const char* kWriteForeign = R"(
doc = ezdxf.new("R2018", setup=True)
msp = doc.modelspace()
msp.add_line((0, 0), (10, 0))
msp.add_ellipse((5, 5), major_axis=(4, 0), ratio=0.5, start_param=0.5, end_param=2.5,
                dxfattribs={"layer": "SHAPES", "color": 3})
msp.add_mtext("kept as read", dxfattribs={"insert": (1, 2), "char_height": 0.7})
mesh = msp.add_polymesh((2, 2))
for m, n, z in ((0, 0, 1), (0, 1, 2), (1, 0, 3), (1, 1, 4)):
    mesh.set_mesh_vertex((m, n), (m, n, z))
doc.appids.new("OTHERAPP")
mesh.set_xdata("OTHERAPP", [(1000, "on the mesh")])
doc.rootdict.get_required_dict("AcDbVariableDictionary").add_dict_var("TRLVTESTVAR", "42")
doc.header["$LASTSAVEDBY"] = "someone else"
doc.header["$PSOLWIDTH"] = 0.25
doc.saveas(sys.argv[1])
)";

// What must survive, and what may not: the host writes R2000, so it names its own release,
// handle seed and the variables it keeps itself.
constexpr const char* kCompare = R"(
source, saved = ezdxf.readfile(sys.argv[1]), ezdxf.readfile(sys.argv[2])
own = {"$ACADVER", "$HANDSEED", "$DWGCODEPAGE"}
for name in source.header.varnames():
    if name not in own and name not in saved.header:
        print("header variable lost:", name)
print("header", saved.header.get("$LASTSAVEDBY"), saved.header.get("$PSOLWIDTH"))
for kind in ("MATERIAL", "MLEADERSTYLE", "DICTIONARYVAR"):
    field = "value" if kind == "DICTIONARYVAR" else "name"
    names = lambda doc: sorted(str(o.dxf.get(field)) for o in doc.objects.query(kind))
    if names(source) != names(saved):
        print(kind, "differs:", names(source), names(saved))
print("var", saved.objects.rootdict["AcDbVariableDictionary"]["TRLVTESTVAR"].dxf.value)
ellipse = saved.modelspace().query("ELLIPSE")[0]
print("ellipse", ellipse.dxf.layer, ellipse.dxf.color, tuple(ellipse.dxf.center),
      tuple(ellipse.dxf.major_axis), ellipse.dxf.ratio, ellipse.dxf.start_param,
      ellipse.dxf.end_param)
mtext = saved.modelspace().query("MTEXT")[0]
print("mtext", mtext.text, tuple(mtext.dxf.insert), mtext.dxf.char_height)
mesh = saved.modelspace().query("POLYLINE")[0]
print("mesh", mesh.get_mode(), [tuple(v.dxf.location) for v in mesh.vertices],
      mesh.get_xdata("OTHERAPP"))
auditor = saved.audit()
print("audit", len(auditor.errors), len(auditor.fixes))
)";

constexpr const char* kExpected =
    "header someone else 0.25\n"
    "var 42\n"
    "ellipse SHAPES 3 (5.0, 5.0, 0.0) (4.0, 0.0, 0.0) 0.5 0.5 2.5\n"
    "mtext kept as read (1.0, 2.0, 0.0) 0.7\n"
    "mesh AcDbPolygonMesh [(0.0, 0.0, 1.0), (0.0, 1.0, 2.0), (1.0, 0.0, 3.0), (1.0, 1.0, 4.0)] "
    "[DXFTag(1000, 'on the mesh')]\n"
    "audit 0 0\n";

TEST(ForeignData, AnotherProgramsDataComesBackFromOpenAndSave) {
  trlvhost::test::TempFolder folder;
  std::string source = folder.file("source.dxf");
  auto written = runEzdxf(kWriteForeign, {source});
  ASSERT_EQ(written.status, 0) << written.output;
  for (const trlvtest::SaveChain& c : trlvtest::dxfAndBinaryChains()) {
    SCOPED_TRACE(c.name);
    std::string saved = trlvtest::saveThrough(source, folder.path(), c.through);
    auto compared = runEzdxf(kCompare, {source, saved});
    EXPECT_EQ(compared.output, kExpected);
  }
}

// Inserting a drawing copies its entities into a block through their groups: a foreign
// entity's copy keeps its type, and the drawing saves.
TEST(ForeignData, AnInsertedDrawingKeepsItsForeignEntities) {
  trlvhost::test::TempFolder folder;
  std::string part = folder.file("part.dxf");
  auto written = runEzdxf(R"(
doc = ezdxf.new("R2000")
doc.modelspace().add_ellipse((5, 5), major_axis=(4, 0), ratio=0.5)
doc.saveas(sys.argv[1])
)", {part});
  ASSERT_EQ(written.status, 0) << written.output;
  std::string saved = folder.file("saved.dxf");
  auto run = trlvhost::test::runShellScript("-INSERT\n" + part + "\n100,0\n1\n1\n0\n",
                                            {"--module", "none", "--save", saved});
  ASSERT_EQ(run.exitStatus, 0) << run.out << run.err;
  auto read = runEzdxf(R"(
doc = ezdxf.readfile(sys.argv[1])
insert = doc.modelspace().query("INSERT")[0]
print([(e.dxftype(), tuple(e.dxf.center)) for e in doc.blocks.get(insert.dxf.name)])
)", {saved});
  EXPECT_EQ(read.output, "[('ELLIPSE', (5.0, 5.0, 0.0))]\n");
}

}  // namespace
