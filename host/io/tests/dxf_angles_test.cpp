// Angles exchanged with another DXF program: the file gives them in degrees, the drawing
// keeps radians (acdbEntGet answers radians), and a save gives back the degrees read.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "adsapi.h"
#include "dbapi.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"
#include "testing/temp_folder.h"
#include "transcript.h"

namespace {

using trlvhost::test::runEzdxf;

// Reals written by ezdxf and read back pass through decimal text.
constexpr double kAngleTol = 1e-9;

// An ezdxf drawing with one entity of each kind that carries an angle the user typed.
constexpr const char* kWriteAngles = R"(
doc = ezdxf.new("R2000")
msp = doc.modelspace()
msp.add_arc((100, 50), 50, 0, 90)
msp.add_text("A", dxfattribs={"insert": (0, 0), "height": 2.5, "rotation": 30})
block = doc.blocks.new("B")
block.add_line((0, 0), (1, 0))
msp.add_blockref("B", (10, 10), dxfattribs={"rotation": 45})
hatch = msp.add_hatch()
hatch.set_pattern_fill("ANSI31", scale=1, angle=45)
hatch.paths.add_polyline_path([(0, 0), (10, 0), (10, 10)], is_closed=True)
msp.add_linear_dim(base=(0, 20), p1=(0, 0), p2=(10, 0), angle=30).render()
paper = doc.layout("Layout1")
paper.add_viewport(center=(100, 100), size=(50, 50), view_center_point=(0, 0),
                   view_height=100).dxf.view_twist_angle = 15
doc.header["$ANGBASE"] = 90
doc.saveas(sys.argv[1])
)";

// The angles as ezdxf reads them, in degrees, one per line.
constexpr const char* kReadAngles = R"(
doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
arc = msp.query("ARC")[0]
print("arc", round(arc.dxf.start_angle, 6), round(arc.dxf.end_angle, 6))
print("text", round(msp.query("TEXT")[0].dxf.rotation, 6))
print("insert", round(msp.query("INSERT")[0].dxf.rotation, 6))
hatch = msp.query("HATCH")[0]
print("hatch", round(hatch.dxf.pattern_angle, 6),
      [round(line.angle, 6) for line in hatch.pattern.lines])
print("dimension", round(msp.query("DIMENSION")[0].dxf.angle, 6))
twists = [round(v.dxf.view_twist_angle, 6) for v in doc.layout("Layout1").query("VIEWPORT")
          if v.dxf.id > 1]
print("viewport", twists)
print("angbase", round(doc.header["$ANGBASE"], 6))
)";

// The hatch prints its pattern angle, 45, and then its single line at 90: the line of ANSI31
// itself slants 45 degrees, and the pattern angle turns it by another 45.
constexpr const char* kExpectedAngles =
    "arc 0.0 90.0\ntext 30.0\ninsert 45.0\nhatch 45.0 [90.0]\ndimension 30.0\n"
    "viewport [15.0]\nangbase 90.0\n";

// The first entity of this DXF type in model space.
AcDbObjectId firstOfType(AcDbDatabase& db, const char* type) {
  AcDbBlockTableRecord* ms = nullptr;
  if (acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForRead) != Acad::eOk) return {};
  // Stays as constructed when no entity matches, so the caller gets a default id rather than an
  // error.
  AcDbObjectId found;
  for (AcDbObjectId id : ms->entityIds()) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    // The type is compared while the entity is open, and the result outlives close(), after which
    // the pointer must not be used. The loop is left only after that, so neither the entity nor
    // the block record stays open.
    bool match = std::string(entity->isA()->dxfName()) == type;
    entity->close();
    if (match) {
      found = id;
      break;
    }
  }
  ms->close();
  return found;
}

// The real of group code in acdbEntGet's list of the entity; NaN when it has none.
double entGetReal(AcDbObjectId id, int code) {
  ads_name name;
  acdbGetAdsName(name, id);
  // The list belongs to the caller; its holder spans both returns, including the early one inside
  // the loop.
  ResbufPtr list(acdbEntGet(name));
  for (const resbuf* rb = list.get(); rb != nullptr; rb = rb->rbnext) {
    // The first group with the code wins, and its value is taken as a real without looking at the
    // type, so code must name a group that holds a real.
    if (rb->restype == code) return rb->resval.rreal;
  }
  // No comparison with NaN holds, so EXPECT_NEAR fails on a missing group. A zero here would let
  // the arc's start angle, expected as 0.0, pass unread.
  return std::nan("");
}

class DxfAngles : public ::testing::Test {
 protected:
  // The transcript is reached through a free function and not owned by the fixture, so it is
  // emptied here to keep an earlier test's messages out of this one's failure text.
  void SetUp() override { trlvhost::transcript().clear(); }
  trlvhost::test::TempFolder m_folder;
};

// Checks the radians between the read and the save, because a conversion left out in both
// directions would cancel and still give back the right degrees.
TEST_F(DxfAngles, DegreesOfAnotherProgramAreRadiansInTheDrawingAndDegreesWhenSaved) {
  std::string source = m_folder.file("angles.dxf");
  auto written = runEzdxf(kWriteAngles, {source});
  ASSERT_EQ(written.status, 0) << written.output;

  // Built with false, the database starts without the default drawing, as readDwgFile needs to
  // fill it from the file.
  AcDbDatabase db(false);
  ASSERT_EQ(db.readDwgFile(source.c_str()), Acad::eOk) << trlvhost::transcript().text();
  const double pi = std::numbers::pi;
  struct Case {
    const char* type;
    int code;
    double radians;
  };
  // The degrees given to ezdxf as radians: 90 is pi/2, 45 is pi/4, 30 is pi/6. The hatch keeps its
  // pattern angle in group 52, the others use 50 and 51.
  const Case cases[] = {
      {"ARC", 50, 0.0},          {"ARC", 51, pi / 2}, {"TEXT", 50, pi / 6},
      {"INSERT", 50, pi / 4},    {"HATCH", 52, pi / 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.code));
    EXPECT_NEAR(entGetReal(firstOfType(db, c.type), c.code), c.radians, kAngleTol);
  }
  resbuf angbase{};
  ASSERT_TRUE(db.getHeaderVar("ANGBASE", angbase));
  EXPECT_NEAR(angbase.resval.rreal, pi / 2, kAngleTol);

  // A quarter arc about (100,50) of radius 50 spans x 100..150 and y 50..100.
  AcDbEntity* arc = nullptr;
  ASSERT_EQ(acdbOpenObject(arc, firstOfType(db, "ARC"), AcDb::kForRead), Acad::eOk);
  AcDbExtents extents;
  ASSERT_EQ(arc->getGeomExtents(extents), Acad::eOk);
  arc->close();
  // This bound depends on the unit: 90 taken as radians would end the arc near 2.04 radians, past
  // the top, and minimum x would fall to about 77.6.
  EXPECT_NEAR(extents.minPoint().x, 100.0, kAngleTol);
  EXPECT_NEAR(extents.minPoint().y, 50.0, kAngleTol);
  EXPECT_NEAR(extents.maxPoint().x, 150.0, kAngleTol);
  EXPECT_NEAR(extents.maxPoint().y, 100.0, kAngleTol);

  std::string saved = m_folder.file("saved.dxf");
  ASSERT_EQ(db.saveAs(saved.c_str()), Acad::eOk) << trlvhost::transcript().text();
  auto read = runEzdxf(kReadAngles, {saved});
  // Also covers the dimension and viewport angles, which were not compared in radians above.
  EXPECT_EQ(read.output, kExpectedAngles);
  auto audit = trlvhost::test::auditDxf(saved);
  EXPECT_EQ(audit.status, 0) << audit.output;
}

// What a user draws through the shell, typed in degrees, reads in ezdxf as typed.
TEST_F(DxfAngles, WhatAUserDrawsReadsInAnotherProgramWithTheAnglesTyped) {
  std::string block = m_folder.file("tick.dwg");
  std::string saved = m_folder.file("drawn.dxf");
  // Blank lines answer a prompt with Enter. The line drawn first only serves to make the block
  // file, and WBLOCK takes it out of the drawing, so no LINE is expected below. The insert is
  // placed at 0 and then turned by ROTATE, so its 30 comes from an edit, not from the insertion
  // prompt.
  std::string script =
      "LINE\n0,0\n10,0\n\nWBLOCK\n" + block + "\n\n0,0\n0,0\n\n"
      "ARC\n0,0\n100,100\n200,0\n"
      "TEXT\n0,-50\n5\n30\nHello\n\n"
      "-INSERT\n" + block + "\n300,0\n1\n1\n0\n"
      "ROTATE\n300,0\n\n300,0\n30\n"
      "DIM1\n_VER\n0,200\n0,300\n-20,250\n\n*cancel*\n"
      "HATCH\nANSI31\n1\n45\n\n0,250\n100,250\n100,350\n\n\n";
  auto run = trlvhost::test::runShellScript(script, {"--module", "none", "--save", saved});
  ASSERT_EQ(run.exitStatus, 0) << run.out << run.err;

  // Prints only the angles an entity type supports and has set, in the order of names, so one loop
  // serves every type.
  auto read = runEzdxf(R"(
msp = ezdxf.readfile(sys.argv[1]).modelspace()
for e in msp:
    names = ("start_angle", "end_angle", "rotation", "angle", "pattern_angle")
    print(e.dxftype(), [e.dxf.get(n) for n in names if e.dxf.is_supported(n) and e.dxf.hasattr(n)])
    if e.dxftype() == "HATCH":
        print("lines", [line.angle for line in e.pattern.lines])
)", {saved});
  // The arc was typed clockwise from 0,0 over 100,100 to 200,0; DXF arcs run counterclockwise, so
  // it reads from 0 (at 200,0) to 180. Nothing is rounded here, so a residue of the conversion
  // through radians would fail the comparison.
  EXPECT_EQ(read.output,
            "ARC [0.0, 180.0]\nTEXT [30.0]\nINSERT [30.0]\nDIMENSION [90.0]\n"
            "HATCH [45.0]\nlines [90.0]\n");
  auto audit = trlvhost::test::auditDxf(saved);
  EXPECT_EQ(audit.status, 0) << audit.output;
}

}  // namespace
