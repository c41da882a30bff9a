// HIPROOF, GROOF and HROOF driven through the shell as a user would: the pitches, coverings
// and hatches of the saved drawing as ezdxf reads them, and the transcript of what the
// commands refuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coverings/roofs/roof_pitches.h"
#include "coverings/tests/covering_fixture.h"
#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace trlv::test {
namespace {

constexpr const char* kReader = "coverings/tests/data/roof_pitches.py";
constexpr const char* kRectangle = "0,0\n1000,0\n1000,600\n0,600\n\n";

// The hip roof over the 1000 x 600 rectangle with the defaults: eaves 20 beyond at 650, the
// ridge 96 above them, faces 30 thick on the roof slab layers.
constexpr const char* kHipRoof =
    "INSERT ROOFSLAB (0,0,0) ROOFSLAB key_nes 30 0 faces=5 layers=3DROOFSLAB_B,3DROOFSLAB_S,3DROOFSLAB_T "
    "z=650..777.3209\n"
    "  contour: (300,300,746)1 (-20,620,650)1 (-20,-20,650)1\n"
    "INSERT ROOFSLAB (0,0,0) ROOFSLAB key_nes 30 0 faces=8 layers=3DROOFSLAB_B,3DROOFSLAB_S,3DROOFSLAB_T "
    "z=650..777.3209\n"
    "  contour: (300,300,746)1 (700,300,746)1 (1020,620,650)1 (-20,620,650)1\n"
    "INSERT ROOFSLAB (0,0,0) ROOFSLAB key_nes 30 0 faces=5 layers=3DROOFSLAB_B,3DROOFSLAB_S,3DROOFSLAB_T "
    "z=650..777.3209\n"
    "  contour: (700,300,746)1 (1020,-20,650)1 (1020,620,650)1\n"
    "INSERT ROOFSLAB (0,0,0) ROOFSLAB key_nes 30 0 faces=8 layers=3DROOFSLAB_B,3DROOFSLAB_S,3DROOFSLAB_T "
    "z=650..777.3209\n"
    "  contour: (700,300,746)1 (300,300,746)1 (-20,-20,650)1 (1020,-20,650)1\n";

class RoofScriptTest : public CoveringTest {
 protected:
  struct Run {
    std::string transcript;
    std::string entities;
  };
  // The script run on the drawing saved from this test's database (or on a new drawing).
  Run run(const std::string& script, bool onThisDrawing = false) {
    std::vector<std::string> args;
    if (onThisDrawing) {
      args.push_back(m_folder.file("start.dxf"));
      EXPECT_EQ(db().saveAs(args.back().c_str()), Acad::eOk);
    }
    const std::string saved = m_folder.file("saved.dxf");
    for (const std::string& a : {std::string("--config"), m_folder.file("config"), std::string("--save"), saved})
      args.push_back(a);
    const auto result = trlvhost::test::runShellScript(script, args);
    EXPECT_EQ(result.exitStatus, trlvhost::kExitOk) << result.err << result.out;
    const auto read = trlvhost::test::runEzdxfScript(kReader, {saved});
    EXPECT_EQ(read.status, 0) << read.output;
    return {result.out, read.output};
  }
  static bool shown(const Run& r, const std::string& text) { return r.transcript.find(text) != std::string::npos; }
  static int count(const std::string& text, const std::string& word) {
    int n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
  }

  // A script that shows its message and leaves no covering and no hatch.
  struct Refusal {
    const char* name;
    std::string script;
    const char* message;
  };
  template <std::size_t N>
  void expectRefused(const Refusal (&cases)[N]) {
    for (const Refusal& c : cases) {
      SCOPED_TRACE(c.name);
      const Run r = run(c.script);
      EXPECT_TRUE(shown(r, c.message)) << r.transcript;
      EXPECT_EQ(r.entities, "");
    }
  }

 private:
  trlvhost::test::TempFolder m_folder;
};

TEST_F(RoofScriptTest, AHipRoofByPointsHasAPitchOnEveryEave) {
  const Run r = run(std::string("TRLVHIPROOF\n> click 4\n") + kRectangle);
  EXPECT_EQ(r.entities, kHipRoof) << r.transcript;
  EXPECT_TRUE(shown(r, "Specify the first vertex of the hip roof:0,0\nSpecify the vertex number 2 [Undo]:1000,0"));
}

// With the elevation at the wall top the eaves lie one overhang at 30 % lower: 644; Undo takes
// back a vertex; the hatch lies 30 / cos(atan 0.3) above each pitch's face.
TEST_F(RoofScriptTest, AHipRoofFollowsItsOptions) {
  struct Case {
    const char* name;
    std::string script;
    std::vector<std::string> lines;  // each a line of what ezdxf reads
    int inserts, hatches;
  };
  const Case cases[] = {
      {"elevation at the wall top",
       std::string("TRLVHIPROOF\n> check 1027\n> click 4\n") + kRectangle,
       {"  contour: (300,300,740)1 (-20,620,644)1 (-20,-20,644)1"}, 4, 0},
      {"a vertex undone", "TRLVHIPROOF\n> click 4\n0,0\n1000,0\n800,800\nUndo\n1000,600\n0,600\n\n",
       {"  contour: (700,300,746)1 (300,300,746)1 (-20,-20,650)1 (1020,-20,650)1"}, 4, 0},
      {"with its hatch", std::string("TRLVHIPROOF\n> check 1023\n> click 4\n") + kRectangle,
       {"HATCH 3DROOFSLAB_H 1 TRVTILE first=(300,300,777.3209)",
        "HATCH 3DROOFSLAB_H 1 TRVTILE first=(700,300,777.3209)"},
       4, 4},
      {"a clockwise contour with a vertex between two others",
       "TRLVHIPROOF\n> click 4\n0,0\n0,600\n1000,600\n1000,300\n1000,0\n\n",
       {"  contour: (700,300,746)1 (1020,-20,650)1 (1020,620,650)1"}, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Run r = run(c.script);
    for (const std::string& line : c.lines)
      EXPECT_NE(r.entities.find(line + "\n"), std::string::npos) << line << "\n" << r.entities << r.transcript;
    EXPECT_EQ(count(r.entities, "INSERT "), c.inserts);
    EXPECT_EQ(count(r.entities, "HATCH "), c.hatches);
  }
}

// 16.699 degrees are stored as 29.9995 percent: the ridge rises 0.299995 x 320 over the eaves.
TEST_F(RoofScriptTest, AHipRoofSlopeGivenInDegreesIsAppliedInPercent) {
  const Run r = run(std::string("TRLVHIPROOF\n> check 1033\n> set 104 16.699\n> click 4\n") + kRectangle);
  EXPECT_NE(r.entities.find("(300,300,745.9985)1"), std::string::npos) << r.entities;
}

TEST_F(RoofScriptTest, AHipRoofThatCannotBeMadeLeavesNothing) {
  std::string polygon24;
  for (int i = 0; i < 24; ++i) {
    const double a = 2.0 * std::numbers::pi * i / 24.0;
    polygon24 += std::to_string(1000 * std::cos(a)) + "," + std::to_string(1000 * std::sin(a)) + "\n";
  }
  const Refusal cases[] = {
      {"24 vertices", "TRLVHIPROOF\n> click 4\n" + polygon24 + "\n", "\n24:Too much number of points."},
      {"three vertices on a line", "TRLVHIPROOF\n> click 4\n0,0\n500,0\n1000,0\n\n", "\nThere are not enough points"},
      {"slope 0", std::string("TRLVHIPROOF\n> set 104 0\n> click 4\n") + kRectangle,
       "\nThere is a plane parallel to a coordinate plane!"},
      {"the break key", std::string("TRLVHIPROOF\n> click 4\n") + kRectangle + "*break*\n",
       "\nRoof generation has been canceled!"},
      {"Enter in the dialog", "TRLVHIPROOF\n> ok\n", "[dialog 109 ended: OK]"},
      {"cancelled input", "TRLVHIPROOF\n> click 4\n0,0\n1000,0\n*cancel*\n", "*Cancel*"},
      {"no wall picked for the perimeter", "TRLVHIPROOF\n> click 3\n*cancel*\n", "*Cancel*"},
      {"no contour picked", "TRLVHIPROOF\n> click 1022\n*cancel*\n", "*Cancel*"},
  };
  expectRefused(cases);
}

// The input stops at the 24th vertex, before the user draws the rest of a contour the roof
// cannot take; a vertex straight between its neighbours does not count, as in the eaves.
TEST_F(RoofScriptTest, HipRoofInputStopsAtTheFirstVertexTooMany) {
  std::string polygon40;
  for (int i = 0; i < 40; ++i) {
    const double a = 2.0 * std::numbers::pi * i / 40.0;
    polygon40 += std::to_string(1000 * std::cos(a)) + "," + std::to_string(1000 * std::sin(a)) + "\n";
  }
  const Run r = run("TRLVHIPROOF\n> click 4\n0,-1000\n" + polygon40);
  EXPECT_EQ(r.entities, "");
  EXPECT_TRUE(shown(r, "Specify the vertex number 24 [Undo]:")) << r.transcript;
  EXPECT_FALSE(shown(r, "Specify the vertex number 25 [Undo]:")) << r.transcript;
  EXPECT_TRUE(shown(r, "\n24:Too much number of points.")) << r.transcript;
}

// A closed polyline of the corners, each vertex with its bulge.
void addPolyline(const std::vector<Point3>& corners, double bulge) {
  ResbufChain pline;
  pline.text(RTDXF0, "LWPOLYLINE").text(8, "0").text(100, "AcDbEntity").text(100, "AcDbPolyline");
  pline.integer(90, static_cast<int>(corners.size())).integer(70, 1);
  for (const Point3& p : corners) pline.point(10, p).real(42, bulge);
  ResbufPtr list = pline.release();
  ASSERT_EQ(acdbEntMake(list.get()), RTNORM);
}

TEST_F(RoofScriptTest, AHipRoofOverAPickedContour) {
  addPolyline({{0, 0, 0}, {1000, 0, 0}, {1000, 600, 0}, {0, 600, 0}}, 0.0);
  const Run r = run("TRLVHIPROOF\n> click 1022\n500,0\n", true);
  EXPECT_TRUE(shown(r, "Select the external closed contour of the hip roof:")) << r.transcript;
  EXPECT_NE(r.entities.find("  contour: (300,300,746)1 (700,300,746)1 (1020,620,650)1 (-20,620,650)1\n"),
            std::string::npos)
      << r.entities << r.transcript;
}

// The gable roof of the gutter (0, 0)-(1000, 0) and the opposite point (500, 600): eaves 20
// beyond the long sides and 30 beyond the gable ends, at 650; the ridge 96 higher halfway.
constexpr const char* kGableRoof =
    "INSERT ROOFSLAB (0,0,0) ROOFSLAB key_nes 30 0 faces=8 layers=3DROOFSLAB_B,3DROOFSLAB_S,3DROOFSLAB_T "
    "z=650..777.3209\n"
    "  contour: (-30,-20,650)1 (1030,-20,650)1 (1030,300,746)1 (-30,300,746)1\n"
    "INSERT ROOFSLAB (0,0,0) ROOFSLAB key_nes 30 0 faces=8 layers=3DROOFSLAB_B,3DROOFSLAB_S,3DROOFSLAB_T "
    "z=650..777.3209\n"
    "  contour: (1030,620,650)1 (-30,620,650)1 (-30,300,746)1 (1030,300,746)1\n";

// The same roof on the other side of the gutter: its ends exchanged.
constexpr const char* kMirroredGableRoof =
    "INSERT ROOFSLAB (0,0,0) ROOFSLAB key_nes 30 0 faces=8 layers=3DROOFSLAB_B,3DROOFSLAB_S,3DROOFSLAB_T "
    "z=650..777.3209\n"
    "  contour: (1030,20,650)1 (-30,20,650)1 (-30,-300,746)1 (1030,-300,746)1\n"
    "INSERT ROOFSLAB (0,0,0) ROOFSLAB key_nes 30 0 faces=8 layers=3DROOFSLAB_B,3DROOFSLAB_S,3DROOFSLAB_T "
    "z=650..777.3209\n"
    "  contour: (-30,-620,650)1 (1030,-620,650)1 (1030,-300,746)1 (-30,-300,746)1\n";

// Half-hips of eave length 300 slope at 40 % from 45 below the ridge: every pitch takes the
// main slope's thickness (z up to the ridge + 31.3209).
constexpr const char* kHalfHipRoof =
    "INSERT ROOFSLAB (0,0,0) ROOFSLAB key_nes 30 0 faces=5 layers=3DROOFSLAB_B,3DROOFSLAB_S,3DROOFSLAB_T "
    "z=701..777.3209\n"
    "  contour: (-30,150,701)1 (82.5,300,746)1 (-30,450,701)1\n"
    "INSERT ROOFSLAB (0,0,0) ROOFSLAB key_nes 30 0 faces=14 layers=3DROOFSLAB_B,3DROOFSLAB_S,3DROOFSLAB_T "
    "z=650..777.3209\n"
    "  contour: (-30,-20,650)1 (1030,-20,650)1 (1030,150,701)1 (917.5,300,746)1 (82.5,300,746)1 (-30,150,701)1\n"
    "INSERT ROOFSLAB (0,0,0) ROOFSLAB key_nes 30 0 faces=5 layers=3DROOFSLAB_B,3DROOFSLAB_S,3DROOFSLAB_T "
    "z=701..777.3209\n"
    "  contour: (1030,450,701)1 (917.5,300,746)1 (1030,150,701)1\n"
    "INSERT ROOFSLAB (0,0,0) ROOFSLAB key_nes 30 0 faces=14 layers=3DROOFSLAB_B,3DROOFSLAB_S,3DROOFSLAB_T "
    "z=650..777.3209\n"
    "  contour: (1030,620,650)1 (-30,620,650)1 (-30,450,701)1 (82.5,300,746)1 (917.5,300,746)1 (1030,450,701)1\n";

TEST_F(RoofScriptTest, AGableRoofSpansTheGutterAndTheOppositeSide) {
  struct Case {
    const char* name;
    std::string script;
    const char* entities;
  };
  const Case cases[] = {
      {"plain", "TRLVGROOF\n> ok\n0,0\n1000,0\n500,600\n", kGableRoof},
      {"opposite point on the other side", "TRLVGROOF\n> ok\n0,0\n1000,0\n500,-600\n", kMirroredGableRoof},
      {"with half-hips", "TRLVGROOF\n> check 1029\n> ok\n0,0\n1000,0\n500,600\n", kHalfHipRoof},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Run r = run(c.script);
    EXPECT_EQ(r.entities, c.entities) << r.transcript;
  }
}

TEST_F(RoofScriptTest, AGableRoofHatchLiesOnEveryPitch) {
  const Run r = run("TRLVGROOF\n> check 1023\n> ok\n0,0\n1000,0\n500,600\n");
  EXPECT_NE(r.entities.find("HATCH 3DROOFSLAB_H 1 TRVTILE first=(-30,-20,681.3209)\n"), std::string::npos)
      << r.entities;
  EXPECT_NE(r.entities.find("HATCH 3DROOFSLAB_H 1 TRVTILE first=(1030,620,681.3209)\n"), std::string::npos)
      << r.entities;
}

TEST_F(RoofScriptTest, AGableRoofThatIsNotFinishedOrDoesNotFitLeavesNothing) {
  const Refusal cases[] = {
      {"half-hips wider than the roof", "TRLVGROOF\n> check 1029\n> set 110 700\n> ok\n0,0\n1000,0\n500,600\n",
       "\nThe front slabs do not fit the roof."},
      {"half-hips deeper than the gutter is long", "TRLVGROOF\n> check 1029\n> ok\n0,0\n100,0\n50,600\n",
       "\nThe front slabs do not fit the roof."},
      {"cancelled at the opposite point", "TRLVGROOF\n> ok\n0,0\n1000,0\n*cancel*\n", "*Cancel*"},
      {"the opposite point on the gutter line", "TRLVGROOF\n> ok\n0,0\n1000,0\n1500,0\n",
       "\nThe opposite side lies on the gutter line."},
      {"a gutter of no length", "TRLVGROOF\n> ok\n0,0\n0,0\n500,600\n", "\nThe gutter side has no length."},
      {"cancelled in the dialog", "TRLVGROOF\n> cancel\n", "[dialog 151 ended: Cancel]"},
  };
  expectRefused(cases);
}

// Coverings of the drawing an HROOF script starts from, each 100 square with its lower edge
// along y = 0 from x0.
class CoveringHatchScriptTest : public RoofScriptTest {
 protected:
  enum class Kind { FloorSlab, RoofPitch, ZProfile };
  void addCovering(Kind kind, double x0) {
    CFALDA c;
    setRoofTemplate(c);
    double rise = 0.0;
    if (kind == Kind::RoofPitch) {
      rise = 30.0;
    } else if (kind == Kind::FloorSlab) {
      c.layerPrefix = "FLOORSLAB";
      c.slope = 0.0;
    } else {
      c.layerPrefix = "3DSWALK";
      c.slope = 0.0;
      c.zProfile = c.oneFaceLayer = c.ignoreVariableHeightWalls = true;
    }
    ASSERT_TRUE(makeRoofPitches(c, {{{x0, 0, 0}, {x0 + 100, 0, 0}, {x0 + 100, 100, rise}, {x0, 100, rise}}}, false));
  }
};

// The kind follows what the covering is: a level slab kind 2 with the floor slab pattern on
// the floor slab hatch layer, a sloped pitch kind 1, a Z-profile kind 6; each on the top
// surface, the thickness (30, or 30 / cos(atan 0.3) sloped) above the covering's contour.
TEST_F(CoveringHatchScriptTest, ACoveringGetsTheHatchOfItsKind) {
  addCovering(Kind::FloorSlab, 0);
  addCovering(Kind::RoofPitch, 200);
  addCovering(Kind::ZProfile, 400);
  const Run r = run("TRLVHROOF\n50,0\nTRLVHROOF\n250,0\nTRLVHROOF\n450,0\n", true);
  EXPECT_NE(r.entities.find("HATCH 3DFLOORSLAB_H 2 ANGLE first=(0,0,30)\n"), std::string::npos)
      << r.entities << r.transcript;
  EXPECT_NE(r.entities.find("HATCH 3DROOFSLAB_H 1 TRVTILE first=(200,0,31.3209)\n"), std::string::npos)
      << r.entities;
  EXPECT_NE(r.entities.find("HATCH 3DSWALK_H 6 AR-HBONE first=(400,0,30)\n"), std::string::npos) << r.entities;
  EXPECT_EQ(count(r.entities, "HATCH "), 3);
}

// Picked again, the hatch is replaced: still one, of the same kind. The hatch's layer is
// turned off so that the pick finds the covering beneath it.
TEST_F(CoveringHatchScriptTest, PickingACoveringAgainReplacesItsHatch) {
  addCovering(Kind::FloorSlab, 0);
  const std::string again = "-LAYER\nOFF\n3DFLOORSLAB_H\n\nTRLVHROOF\n50,0\n";
  const Run r = run("TRLVHROOF\n50,0\n" + again + again, true);
  EXPECT_FALSE(shown(r, "not a slab")) << r.transcript;
  EXPECT_EQ(count(r.entities, "HATCH "), 1) << r.entities << r.transcript;
  EXPECT_NE(r.entities.find("HATCH 3DFLOORSLAB_H 2 ANGLE"), std::string::npos) << r.entities;
}

// A hatch that cannot be made (the floor slab options name a pattern that is missing) leaves
// the covering's hatch as it was.
TEST_F(CoveringHatchScriptTest, AHatchThatCannotBeMadeKeepsTheOldOne) {
  addCovering(Kind::FloorSlab, 0);
  const Run r = run(
      "TRLVHROOF\n50,0\n"
      "TRLVFSLAB\n> check 1023\n> set 102 NOSUCH\n> click 4\n*cancel*\n"
      "-LAYER\nOFF\n3DFLOORSLAB_H\n\nTRLVHROOF\n50,0\n",
      true);
  EXPECT_EQ(count(r.entities, "HATCH "), 1) << r.entities << r.transcript;
  EXPECT_NE(r.entities.find("HATCH 3DFLOORSLAB_H 2 ANGLE first=(0,0,30)\n"), std::string::npos) << r.entities;
}

// A pick on a slab's edge lands on its hatch, which lies over the edge: each command that
// asks for a slab takes the hatch's covering.
TEST_F(CoveringHatchScriptTest, APickOnACoveringsHatchTakesTheCovering) {
  const Run r = run(
      "TRLVFSLAB\n> check 1023\n> click 4\n0,0\n500,0\n500,400\n0,400\n\n\n"
      "TRLVHROOF\n250,0\n"
      "TRLVGIRDER\n250,0\n"
      "TRLVEDITSLABS\n250,0\n> cancel\n");
  EXPECT_FALSE(shown(r, "not a slab")) << r.transcript;
  EXPECT_EQ(count(r.entities, "HATCH "), 1) << r.entities << r.transcript;
  EXPECT_EQ(count(r.entities, "INSERT GIRDER "), 10) << r.entities;
  EXPECT_TRUE(shown(r, "[dialog 157 ended: Cancel]")) << r.transcript;
}

TEST_F(CoveringHatchScriptTest, OnlyACoveringIsHatched) {
  const ads_point a = {0, 500, 0}, b = {100, 500, 0};
  ResbufPtr line(acutBuildList(RTDXF0, "LINE", 8, "0", 10, a, 11, b, 0));
  ASSERT_EQ(acdbEntMake(line.get()), RTNORM);
  const Run r = run("TRLVHROOF\n50,500\nTRLVHROOF\n5000,5000\n*cancel*\n", true);
  EXPECT_TRUE(shown(r, "\nThe selected object is not a slab")) << r.transcript;
  // The missed pick asks again.
  EXPECT_EQ(count(r.transcript, "Select slab or profile you want apply the hatch model:"), 3) << r.transcript;
  EXPECT_EQ(count(r.entities, "HATCH "), 0);
}

// Picked arcs count with their approximation's vertices: a circle (divided into ten) gives a
// roof of ten pitches; six arcs of a polyline give too many vertices.
TEST_F(RoofScriptTest, APickedContourCountsTheVerticesOfItsArcs) {
  const ads_point centre = {3000, 0, 0};
  ResbufPtr circle(acutBuildList(RTDXF0, "CIRCLE", 8, "0", 10, centre, 40, 300.0, 0));
  ASSERT_EQ(acdbEntMake(circle.get()), RTNORM);
  addPolyline({{0, 0, 0}, {400, 0, 0}, {800, 0, 0}, {800, 400, 0}, {400, 400, 0}, {0, 400, 0}}, 0.2);
  const Run r = run("TRLVHIPROOF\n> click 1022\n3300,0\nTRLVHIPROOF\n> click 1022\n200,-40\n", true);
  EXPECT_EQ(count(r.entities, "INSERT "), 10) << r.entities << r.transcript;
  const std::size_t at = r.transcript.find(":Too much number of points.");
  ASSERT_NE(at, std::string::npos) << r.transcript;
  const std::size_t line = r.transcript.rfind('\n', at) + 1;
  EXPECT_GT(std::stoi(r.transcript.substr(line, at - line)), 23) << r.transcript;
}

}  // namespace
}  // namespace trlv::test
