// TRLVDTMTRIANG through the shell on a drawing of point blocks (a grid with scattered points),
// a square contour, a hole contour and a break line: the faces on 3DDTMODEL as ezdxf reads
// them, the skirt of a thickness, a second run, and the refusals.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"
#include "testing/temp_folder.h"
#include "utilities/tests/utilities_script_fixture.h"

namespace trlv::test {
namespace {

struct Pt {
  double x, y, z;
};

std::string point(double x, double y) { return std::to_string(x) + "," + std::to_string(y); }

// A point block of elevation z at (x, y), by the host's insertion of the block drawing.
std::string pointBlock(const Pt& p) {
  return "-INSERT\nTRLVPDTM.DWG\n" + point(p.x, p.y) + "\n1\n1\n0\n" + std::to_string(p.z) + "\n";
}

std::string line(double x1, double y1, double x2, double y2) {
  return "LINE\n" + point(x1, y1) + "\n" + point(x2, y2) + "\n\n";
}

int occurrences(const std::string& text, const std::string& what) {
  int count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

std::string onLayer(const char* layer) { return std::string("-LAYER\nMake\n") + layer + "\n\n"; }

// A 400 x 400 grid of points 100 apart (elevation 10 + i + j) with four points between.
std::vector<Pt> surveyPoints() {
  std::vector<Pt> points;
  for (int i = 0; i <= 4; ++i)
    for (int j = 0; j <= 4; ++j) points.push_back({i * 100.0, j * 100.0, 10.0 + i + j});
  for (const Pt& p : std::vector<Pt>{{50, 350, 7}, {350, 350, 22}, {250, 320, 30}, {120, 330, 5}}) points.push_back(p);
  return points;
}

std::string surveyScript(const std::vector<Pt>& points) {
  std::string script = onLayer("TRLVPDTM");
  for (const Pt& p : points) script += pointBlock(p);
  script += onLayer("TRLVCDTM");
  for (int k = 0; k < 4; ++k) {
    script += line(k * 100, 0, k * 100 + 100, 0) + line(400, k * 100, 400, k * 100 + 100) +
              line(400 - k * 100, 400, 300 - k * 100, 400) + line(0, 400 - k * 100, 0, 300 - k * 100);
  }
  script += line(100, 100, 200, 100) + line(200, 100, 200, 200) + line(200, 200, 100, 200) + line(100, 200, 100, 100);
  script += onLayer("TRLVDDTM") + line(300, 0, 400, 300);
  return script + onLayer("0");
}

class TerrainCommandTest : public UtilitiesScriptTest {
 protected:
  void SetUp() override {
    UtilitiesScriptTest::SetUp();
    writeLibraryDrawing(folder.file("TRLVPDTM.DWG"), {"TRLVDTMPOINT"});
  }

  // The model of the saved drawing as data/terrain_faces.py prints it.
  std::string model(const std::string& drawing, const std::vector<std::string>& edges = {}) {
    std::vector<std::string> args = {drawing};
    args.insert(args.end(), edges.begin(), edges.end());
    return trlvhost::test::runEzdxfScript("utilities/fullonly/terrain/tests/data/terrain_faces.py", args).output;
  }

  // The transcript of the script run with the test's folder; the drawing is saved to saved.dxf.
  std::string runSaving(const std::string& script) { return runState(script).transcript; }
};

TEST_F(TerrainCommandTest, TheModelCoversTheContourMinusTheHoleAndFollowsTheBreakLine) {
  struct Case {
    const char* name;
    const char* thickness;  // the answer to the thickness prompt
    const char* expected;
  };
  // 29 points, 16 on the hull: 2n - 2 - h = 40 triangles, less the 2 of the hole (which holds
  // no point), all 29 points corners; the faces cover 400 x 400 less the 100 x 100 hole. The
  // lowest point is at 5.
  const Case cases[] = {
      {"300 thick: 16 side faces, the bottom 300 below the lowest point", "300",
       "3DDTMODEL faces=38 area=150000.000 lowest=5\n"
       "3DDTMODEL_B faces=14 area=160000.000 lowest=-295\n"
       "3DDTMODEL_S faces=16 area=0.000 lowest=-295\n"
       "corners=29\nedges_over_two=0\nedge 300,0,400,300 yes\nedge 100,100,200,100 yes\n"},
      {"no thickness: no skirt", "0",
       "3DDTMODEL faces=38 area=150000.000 lowest=5\n"
       "corners=29\nedges_over_two=0\nedge 300,0,400,300 yes\nedge 100,100,200,100 yes\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string out = runSaving(surveyScript(surveyPoints()) + "TRLVDTMTRIANG\n" + c.thickness + "\n");
    expectShown(out, "Terrain thickness <300");
    EXPECT_EQ(model(folder.file("saved.dxf"), {"300,0,400,300", "100,100,200,100"}), c.expected) << out;
  }
}

TEST_F(TerrainCommandTest, ASecondRunLeavesOneModelAndKeepsTheThickness) {
  const std::string out = runSaving(surveyScript(surveyPoints()) + "TRLVDTMTRIANG\n0\nTRLVDTMTRIANG\n\n");
  expectShown(out, "Terrain thickness <0");
  EXPECT_EQ(model(folder.file("saved.dxf")), "3DDTMODEL faces=38 area=150000.000 lowest=5\ncorners=29\nedges_over_two=0\n");
}

TEST_F(TerrainCommandTest, RefusalsDrawNothingAndKeepTheOldModel) {
  struct Case {
    const char* name;
    std::string script;
    const char* message;
  };
  const std::vector<Pt> few = {{0, 0, 1}, {100, 0, 2}};
  std::vector<Pt> overlapped = surveyPoints();
  overlapped.push_back({250, 320.0004, 9});
  const Case cases[] = {
      {"two points", onLayer("TRLVPDTM") + pointBlock(few[0]) + pointBlock(few[1]), "\nYou must have more than 3 point"},
      {"two points at one place", surveyScript(overlapped),
       "There are overlapped defpoint. The command cannot continue. Delete they first.\n"
       "The first one is in x=250.000000, y=320.000400."},
      {"a contour line ending beside a point", surveyScript(surveyPoints()) + onLayer("TRLVCDTM") + line(0, 0, 55, 55) + onLayer("0"),
       "\nThe highlighted lines don't ends on defpoints"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A model made before the refused run stays.
    const std::string out =
        runSaving(onLayer("3DDTMODEL") + "3DFACE\n0,0\n1,0\n1,1\n\n\n" + c.script + "TRLVDTMTRIANG\n");
    expectShown(out, c.message);
    EXPECT_EQ(out.find("Terrain thickness"), std::string::npos);
    EXPECT_EQ(model(folder.file("saved.dxf")), "3DDTMODEL faces=1 area=0.500 lowest=0\ncorners=3\nedges_over_two=0\n");
  }
}

TEST_F(TerrainCommandTest, DtmpntWritesTheElevationWithTheDrawingsDecimals) {
  std::remove(folder.file("TRLVPDTM.DWG").c_str());  // the shipped block drawing
  struct Case {
    const char* name;
    const char* decimals;
    const char* first;   // the first point's attribute
    const char* later;   // the points after the settings
  };
  const Case cases[] = {
      {"two decimals", "2", "[TRLVDTMPOINT=12.50]", "[TRLVDTMPOINT=7.25]"},
      {"three decimals", "3", "[TRLVDTMPOINT=12.500]", "[TRLVDTMPOINT=7.250]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScriptRun r = run(std::string("TRLVSETVAR\nCIFRE_COMPUTO\n") + c.decimals +
                            "\nTRLVDTMPNT\n12.5\n10,10\n\nSettings\n> set 1345 7.25\n> uncheck 1346\n> ok\n20,20\n30,30\n\n");
    EXPECT_EQ(occurrences(r.inserts, "TRLVPDTM TRLVPDTM ("), 3) << r.inserts;
    EXPECT_EQ(occurrences(r.inserts, c.first), 1) << r.inserts;
    EXPECT_EQ(occurrences(r.inserts, c.later), 2) << r.inserts;
    // After the settings the position is asked at once, with the new elevation.
    EXPECT_EQ(r.transcript.find("Elevation <7.25"), std::string::npos) << r.transcript;
    expectShown(r.transcript, "Position of elevation defpoint (h=7.25");
  }
}

TEST_F(TerrainCommandTest, ContourAndBreakLinesKeepWhatEnterEndsAndLoseWhatACancelEnds) {
  struct Case {
    const char* name;
    const char* command;
    const char* input;
    const char* layer;
    int lines;
  };
  const Case cases[] = {
      {"three segments, Undo, Enter: two stay", "TRLVDTMCONT", "0,0\n10,0\n10,10\n0,10\nUndo\n\n", "LINE layer=TRLVCDTM", 2},
      {"a cancel takes every line back", "TRLVDTMCONT", "0,0\n10,0\n10,10\n0,10\n*cancel*\n", "LINE layer=TRLVCDTM", 0},
      {"Undo at the second point ends the input", "TRLVDTMDISC", "0,0\nUndo\n", "LINE layer=TRLVDDTM", 0},
      {"break lines go on their layer", "TRLVDTMDISC", "0,0\n10,0\n\n", "LINE layer=TRLVDDTM", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScriptRun r = runState(std::string(c.command) + "\n" + c.input);
    EXPECT_EQ(occurrences(r.inserts, c.layer), c.lines) << r.inserts;
  }
}

TEST_F(TerrainCommandTest, DtmplaneHidesTheEdgesBetweenCoplanarTrianglesOnly) {
  // Two triangles of one plane sharing (0,0)-(10,10), a sloped triangle sharing (10,0)-(10,10)
  // with the first, and a quadrilateral.
  const std::string faces = onLayer("3DDTMODEL") + "3DFACE\n0,0\n10,0\n10,10\n\n\n" + "3DFACE\n0,0\n10,10\n0,10\n\n\n" +
                            "3DFACE\n10,0\n20,0,5\n10,10\n\n\n" + "3DFACE\n20,0\n30,0\n30,10\n20,10\n\n";
  const std::vector<std::string> expected = {
      "(0,0,0) (10,0,0) (10,10,0) (0,0,0) edges=12", "(0,0,0) (10,10,0) (0,10,0) (0,0,0) edges=1",
      "(10,0,0) (20,0,5) (10,10,0) (10,10,0) edges=0", "(20,0,0) (30,0,0) (30,10,0) (20,10,0) edges=0"};
  for (const char* runs : {"TRLVDTMPLANE\n", "TRLVDTMPLANE\nTRLVDTMPLANE\n"}) {
    SCOPED_TRACE(runs);
    const ScriptRun r = runState(faces + runs);
    for (const std::string& face : expected) EXPECT_NE(r.inserts.find(face), std::string::npos) << face << "\n" << r.inserts;
  }
}

}  // namespace
}  // namespace trlv::test
