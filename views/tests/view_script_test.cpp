// The view commands as a user drives them through the shell, the saved drawing read back by
// ezdxf entity by entity (data/view_entities.py says what each line holds).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace {

using trlvhost::test::TempFolder;

struct ViewRun {
  std::string transcript;
  std::vector<std::string> entities;  // one line of the reader per entity
};

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Runs the script (on the drawing when one is given), which must end cleanly.
ViewRun runViewScript(const std::string& script, const std::string& drawing = "") {
  TempFolder folder;
  const std::string saved = folder.file("view.dxf");
  std::vector<std::string> args = {"--save", saved};
  if (!drawing.empty()) args.push_back(drawing);
  auto run = trlvhost::test::runShellScript(script, args);
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  auto read = trlvhost::test::runEzdxfScript("views/tests/data/view_entities.py", {saved});
  EXPECT_EQ(read.status, 0) << read.output;
  return {run.out, lines(read.output)};
}

std::vector<std::string> withPrefix(const ViewRun& run, const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& line : run.entities)
    if (line.rfind(prefix, 0) == 0) out.push_back(line);
  return out;
}

// A LINE of a block as "layer x1 y1 x2 y2", its ends in ascending order, so that a set of
// them compares whatever way each line runs.
std::string undirected(const std::string& line) {
  std::istringstream in(line);
  std::string in_, kind, layer, colour;
  double x1, y1, x2, y2;
  in >> in_ >> kind >> layer >> colour >> x1 >> y1 >> x2 >> y2;
  if (std::make_pair(x2, y2) < std::make_pair(x1, y1)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  std::ostringstream out;
  out << layer << " " << x1 << " " << y1 << " " << x2 << " " << y2;
  return out.str();
}

std::set<std::string> blockLines(const ViewRun& run) {
  std::set<std::string> out;
  for (const std::string& line : withPrefix(run, "IN LINE")) out.insert(undirected(line));
  return out;
}

void expectShown(const std::string& out, const std::string& text) {
  EXPECT_NE(out.find(text), std::string::npos) << text << "\n--- transcript:\n" << out;
}

// On the layer 3DWALLS: a front face 100 wide and high at y 0, and behind it at y 50 a rear
// face from x 20 to 80, 200 high, whose lower half the front one hides.
constexpr const char* kTwoFaces =
    "-LAYER\nMake\n3DWALLS\n\n"
    "3DFACE\n0,0,0\n100,0,0\n100,0,100\n0,0,100\n\n"
    "3DFACE\n20,50,0\n80,50,0\n80,50,200\n20,50,200\n\n";
// A section line at y -10 seen from the south, before both faces.
constexpr const char* kSouthSection = "-50,-10\n250,-10\n100,-100\n";
constexpr const char* kSelectFaces = "C\n-100,-100\n300,300\n\n";

// The two faces' view at real size with its lower left corner at (x, y).
std::set<std::string> twoFacesSeen(double x, double y, double scale = 1.0) {
  const double segments[7][4] = {{0, 0, 0, 100},    {0, 0, 100, 0},    {0, 100, 100, 100}, {100, 0, 100, 100},
                                 {20, 100, 20, 200}, {20, 200, 80, 200}, {80, 100, 80, 200}};
  std::set<std::string> out;
  for (const auto& s : segments) {
    std::ostringstream line;
    line << "TRLVSECTION " << x + s[0] * scale << " " << y + s[1] * scale << " " << x + s[2] * scale << " "
         << y + s[3] * scale;
    out.insert(line.str());
  }
  return out;
}

TEST(ViewScript, GenviewDrawsOnlyTheVisibleEdgesInABlockCarryingItsDefinition) {
  ViewRun run = runViewScript(std::string(kTwoFaces) + "TRLVGENVIEW\n" + kSouthSection + "500,0\n");
  const auto inserts = withPrefix(run, "INSERT");
  ASSERT_EQ(inserts.size(), 1u) << run.transcript;
  EXPECT_EQ(inserts[0].substr(0, 9), "INSERT 0 ");
  EXPECT_NE(inserts[0].find(" 500 0"), std::string::npos) << inserts[0];
  // Flags 0; the rows of the matrix: x along the section line, up, and the depth toward the
  // north; the translation puts the section line's first end at the origin; shadows 0.
  const auto data = withPrefix(run, "XDATA TRLVP$_$VISTASEZ-");
  ASSERT_EQ(data.size(), 1u);
  EXPECT_EQ(data[0], "XDATA TRLVP$_$VISTASEZ- 1070=0 1010=1,0,0 1010=0,0,1 1010=0,1,0 1010=50,0,10 1070=0");
  EXPECT_EQ(blockLines(run), twoFacesSeen(500, 0));
}

// On a wall layer, a box 100 by 100 by 100 whose top is two faces.
constexpr const char* kBox =
    "-LAYER\nMake\nTRLV3DWALLS$0\n\n"
    "3DFACE\n0,0,0\n100,0,0\n100,0,100\n0,0,100\n\n"
    "3DFACE\n0,100,0\n100,100,0\n100,100,100\n0,100,100\n\n"
    "3DFACE\n0,0,0\n0,100,0\n0,100,100\n0,0,100\n\n"
    "3DFACE\n100,0,0\n100,100,0\n100,100,100\n100,0,100\n\n"
    "3DFACE\n0,0,100\n50,0,100\n50,100,100\n0,100,100\n\n"
    "3DFACE\n50,0,100\n100,0,100\n100,100,100\n50,100,100\n\n"
    "3DFACE\n0,0,0\n100,0,0\n100,100,0\n0,100,0\n\n";
// A section across the box at y 50, seen from the south.
constexpr const char* kCutBox = "TRLVGENVIEW\n-50,50\n250,50\n100,-100\n500,0\n";

TEST(ViewScript, ASectionThroughABoxWritesItsCutEdgesOnceEachAndHatchesTheirContour) {
  ViewRun run = runViewScript(std::string(kBox) +
                              "TRLVSETVAR\nSETSEZMODHSEZ\nANSI37\nTRLVSETVAR\nSETSEZLAYERHSEZ\nCUTS\n"
                              "TRLVSETVAR\nSETSEZSCALAHSEZ\n2.5\nTRLVSETVAR\nSETSEZANGHSEZ\n45\n" +
                              kCutBox);
  // The top's two cut pieces, collinear and touching, are one LINE; the rear face's outline
  // lies under the cut edges and is not drawn again.
  const std::set<std::string> expected = {"TRLVSECTION_SEC 500 0 500 100", "TRLVSECTION_SEC 500 0 600 0",
                                          "TRLVSECTION_SEC 500 100 600 100", "TRLVSECTION_SEC 600 0 600 100"};
  EXPECT_EQ(blockLines(run), expected) << run.transcript;
  EXPECT_EQ(withPrefix(run, "IN HATCH"), std::vector<std::string>{"IN HATCH CUTS ANSI37 4 10000 2.5 45"});
}

TEST(ViewScript, TheLinesInsideASectionContourGoUnlessCleaningIsOff) {
  // A face inside the box behind the cut: inside the contour in the view.
  const std::string inner = "3DFACE\n30,80,30\n70,80,30\n70,80,70\n30,80,70\n\n";
  for (const char* clean : {"1", "0"}) {
    SCOPED_TRACE(clean);
    ViewRun run = runViewScript(std::string(kBox) + inner + "TRLVSETVAR\nSETSEZRIPULSEZ\n" + clean + "\n" + kCutBox);
    const bool cleaned = std::string(clean) == "1";
    EXPECT_EQ(withPrefix(run, "IN LINE TRLVSECTION ").size(), cleaned ? 0u : 4u) << run.transcript;
    EXPECT_EQ(withPrefix(run, "IN LINE TRLVSECTION_SEC").size(), 4u);
    EXPECT_EQ(withPrefix(run, "IN HATCH").size(), cleaned ? 1u : 0u);
  }
}

TEST(ViewScript, TwoFacingWallCutsWithinTheWallThicknessCloseIntoOneContour) {
  // A wall 30 thick running north-south between a floor and a ceiling slab, cut across at
  // y 0: its two cut lines, joined by the slabs' cuts, enclose 30 by 100.
  const char* wall =
      "-LAYER\nMake\nTRLV3DWALLS$0\n\n"
      "3DFACE\n0,-100,0\n0,100,0\n0,100,100\n0,-100,100\n\n"
      "3DFACE\n30,-100,0\n30,100,0\n30,100,100\n30,-100,100\n\n"
      "-LAYER\nMake\n3DSLAB\n\n"
      "3DFACE\n-50,-100,0\n80,-100,0\n80,100,0\n-50,100,0\n\n"
      "3DFACE\n-50,-100,100\n80,-100,100\n80,100,100\n-50,100,100\n\n";
  struct Case {
    const char* thickness;  // DISCMURO
    std::size_t hatches;
  };
  for (const Case& c : {Case{"60", 1}, Case{"20", 0}}) {
    SCOPED_TRACE(c.thickness);
    ViewRun run = runViewScript(std::string(wall) + "TRLVSETVAR\nDISCMURO\n" + c.thickness +
                                "\nTRLVGENVIEW\n-100,0\n200,0\n50,-300\n500,0\n");
    const auto hatches = withPrefix(run, "IN HATCH");
    ASSERT_EQ(hatches.size(), c.hatches) << run.transcript;
    if (c.hatches == 1) {
      EXPECT_EQ(hatches[0], "IN HATCH TRLVSECTION_H ANSI31 4 3000 1 0");
    }
  }
}

// A tube along y whose section is a regular polygon of n sides, radius 50 about (50, 50).
std::string tube(int sides) {
  std::ostringstream script;
  script << "-LAYER\nMake\nTUBE\n\n";
  for (int i = 0; i < sides; ++i) {
    const double a = 2 * M_PI * i / sides, b = 2 * M_PI * (i + 1) / sides;
    const double x1 = 50 + 50 * std::cos(a), z1 = 50 + 50 * std::sin(a);
    const double x2 = 50 + 50 * std::cos(b), z2 = 50 + 50 * std::sin(b);
    script << "3DFACE\n" << x1 << ",0," << z1 << "\n" << x2 << ",0," << z2 << "\n" << x2 << ",100," << z2 << "\n"
           << x1 << ",100," << z1 << "\n\n";
  }
  return script.str();
}

TEST(ViewScript, AContourOfMoreThanFifteenEdgesIsNotFound) {
  for (int sides : {15, 16}) {
    SCOPED_TRACE(sides);
    ViewRun run = runViewScript(tube(sides) + kCutBox);
    EXPECT_EQ(withPrefix(run, "IN LINE TRLVSECTION_SEC").size(), static_cast<std::size_t>(sides));
    EXPECT_EQ(withPrefix(run, "IN HATCH").size(), sides <= 15 ? 1u : 0u) << run.transcript;
  }
}

TEST(ViewScript, SelviewPlacesTheSelectionAtRealSizeOrFittedIntoTheWindow) {
  struct Case {
    const char* name;
    const char* corner;  // the answer to the second corner
    double scale;
  };
  // The view is 100 wide and 200 high: a window of 200 by 100 fits it by its height.
  const Case cases[] = {{"real size", "\n", 1.0}, {"window", "700,100\n", 0.5}, {"flat window", "700,0\n", 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ViewRun run =
        runViewScript(std::string(kTwoFaces) + "TRLVSELVIEW\n" + kSouthSection + "500,0\n" + c.corner + kSelectFaces);
    ASSERT_EQ(withPrefix(run, "INSERT").size(), 1u) << run.transcript;
    EXPECT_TRUE(withPrefix(run, "XDATA").empty());
    EXPECT_EQ(blockLines(run), twoFacesSeen(500, 0, c.scale));
  }
}

TEST(ViewScript, LooseModeWritesLinesWithoutABlock) {
  ViewRun run = runViewScript(std::string(kTwoFaces) + "TRLVSETVAR\nSETSEZ_GENESPLO\n0\nTRLVGENVIEW\n" +
                              kSouthSection + "500,0\n");
  EXPECT_TRUE(withPrefix(run, "INSERT").empty());
  EXPECT_EQ(withPrefix(run, "LINE TRLVSECTION").size(), 7u) << run.transcript;
}

TEST(ViewScript, RegenviewRedrawsAMovedModelAndKeepsTheViewWhenNothingIsLeft) {
  const std::string genview = std::string(kTwoFaces) + "TRLVGENVIEW\n" + kSouthSection + "1000,0\n";
  const std::string moveRear = "MOVE\nC\n-100,40\n300,300\n\n0,0\n0,0,50\n";
  ViewRun moved = runViewScript(genview + moveRear + "TRLVREGENVIEW\n1000,0\n\n");
  ASSERT_EQ(withPrefix(moved, "INSERT").size(), 1u) << moved.transcript;
  EXPECT_EQ(withPrefix(moved, "XDATA TRLVP$_$VISTASEZ-").size(), 1u);
  const std::set<std::string> raised = {"TRLVSECTION 1020 100 1020 250", "TRLVSECTION 1020 250 1080 250",
                                        "TRLVSECTION 1080 100 1080 250"};
  const std::set<std::string> lines = blockLines(moved);
  for (const std::string& line : raised) EXPECT_EQ(lines.count(line), 1u) << line;

  ViewRun plain = runViewScript(genview + "LINE\n0,-500\n100,-500\n\nTRLVREGENVIEW\n50,-500\n\n");
  expectShown(plain.transcript, "\nYou cannot regen the view of the selected object");
  ViewRun several = runViewScript(genview + "LINE\n0,-500\n100,-500\n\nLINE\n0,-600\n100,-600\n\n"
                                            "TRLVREGENVIEW\nC\n-10,-700\n200,-400\n\n");
  EXPECT_EQ(several.transcript.find("You cannot regen"), std::string::npos) << several.transcript;

  ViewRun erased = runViewScript(genview + "ERASE\n" + kSelectFaces + "TRLVREGENVIEW\n1000,0\n\n");
  expectShown(erased.transcript, "\nThere are no valid objects in the specified view");
  ASSERT_EQ(withPrefix(erased, "INSERT").size(), 1u);
  EXPECT_EQ(blockLines(erased), twoFacesSeen(1000, 0));
}

TEST(ViewScript, PatternLinesOfHatchesOnOtherThan2DLayersTakePartWhenAsked) {
  struct Case {
    const char* name;
    const char* layer;
    const char* pattern;  // the answers to the pattern prompts
    const char* addLines;
    bool drawn;
  };
  const Case cases[] = {{"pattern", "3DHATCH", "ANSI31\n10\n0\n", "1", true},
                        {"lines not asked", "3DHATCH", "ANSI31\n10\n0\n", "0", false},
                        {"2D layer", "2DHATCH", "ANSI31\n10\n0\n", "1", false},
                        {"solid", "3DHATCH", "Solid\n", "1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A square 100 by 100 at z 0, seen edge-on from the south: its lines fall on one line.
    ViewRun run = runViewScript(std::string("TRLVSETVAR\nSETSEZAGGIUNGITRAT\n") + c.addLines + "\n-LAYER\nMake\n" +
                                c.layer + "\n\n-HATCH\n" + c.pattern + "\n0,0\n100,0\n100,100\n0,100\nClose\n\n" +
                                "TRLVGENVIEW\n" + kSouthSection + "500,0\n");
    if (c.drawn) {
      EXPECT_EQ(blockLines(run), std::set<std::string>{"TRLVSECTION 500 0 600 0"}) << run.transcript;
    } else {
      EXPECT_TRUE(withPrefix(run, "INSERT").empty());
      expectShown(run.transcript, "\nThere are no valid objects in the specified view");
    }
  }
}

TEST(ViewScript, ABrokenSectionCutsEachSideAtItsDepthAndDrawsTheBreak) {
  TempFolder folder;
  const std::string drawing = folder.file("broken.dxf");
  const auto made = trlvhost::test::runEzdxfScript("views/tests/data/broken_section_drawing.py", {drawing, "-40"});
  ASSERT_EQ(made.status, 0) << made.output;
  // The object's break is at x 50: east of it the ramp is cut at y 20 (z 70), west of it 40
  // nearer, at y -20 (z 30); the view's lowest point is the western cut.
  const std::set<std::string> cut = {"TRLVSECTION_SEC 500 0 550 0", "TRLVSECTION_SEC 550 40 600 40",
                                     "TRLVSECTION 500 0 500 120", "TRLVSECTION 600 40 600 120",
                                     "TRLVSECTION 500 120 600 120"};
  for (const char* overhang : {"10", "0"}) {
    SCOPED_TRACE(overhang);
    ViewRun run = runViewScript(std::string("TRLVSETVAR\nSETSEZSPORGSPEZZATA\n") + overhang + "\nTRLVGENVIEW\n\n50,0\n500,0\n",
                                drawing);
    std::set<std::string> expected = cut;
    if (std::string(overhang) == "10") expected.insert("TRLVSECTION_BRK 550 -10 550 130");
    EXPECT_EQ(blockLines(run), expected) << run.transcript;
    const auto data = withPrefix(run, "XDATA TRLVP$_$VISTASEZ-");
    ASSERT_EQ(data.size(), 1u);
    EXPECT_NE(data[0].find("1070=2 "), std::string::npos) << data[0];
    EXPECT_NE(data[0].find(" 1040=-40 1010=50,-20,0"), std::string::npos) << data[0];
  }
}

// The shipped section object placed by TRLVOBJECT with its default depth (100) cuts as the
// drawing's object of that depth does.
TEST(ViewScript, TheShippedBrokenSectionObjectCutsAsItsParametersSay) {
  TempFolder folder;
  const std::string withObject = folder.file("object.dxf"), bare = folder.file("bare.dxf");
  for (const auto& [drawing, extra] : {std::pair{withObject, ""}, std::pair{bare, "none"}}) {
    std::vector<std::string> args = {drawing, "100"};
    if (*extra != '\0') args.push_back(extra);
    const auto made = trlvhost::test::runEzdxfScript("views/tests/data/broken_section_drawing.py", args);
    ASSERT_EQ(made.status, 0) << made.output;
  }
  const char* const kView = "TRLVGENVIEW\n\n50,0\n500,0\n";
  const ViewRun reference = runViewScript(kView, withObject);
  const ViewRun placed = runViewScript(std::string("TRLVOBJECT\nTMS_SEZ2\n50,0\n\n") + kView, bare);
  // The view's lines; the placed object's own block and its fixed point draw besides.
  auto viewLines = [](const ViewRun& run) {
    std::set<std::string> lines = blockLines(run);
    std::erase_if(lines, [](const std::string& line) { return line.rfind("TRLVSECTION", 0) != 0; });
    return lines;
  };
  EXPECT_FALSE(viewLines(reference).empty()) << reference.transcript;
  EXPECT_EQ(viewLines(placed), viewLines(reference)) << placed.transcript;
  const auto data = withPrefix(placed, "XDATA TRLVP$_$VISTASEZ-");
  ASSERT_EQ(data.size(), 1u) << placed.transcript;
  EXPECT_NE(data[0].find("1070=2 "), std::string::npos) << data[0];
}

TEST(ViewScript, AnEarlierViewsDimensionPointsBehindTheSectionAreCarriedUpTo500) {
  TempFolder folder;
  const std::string drawing = folder.file("earlier.dxf");
  const auto made = trlvhost::test::runEzdxfScript("views/tests/data/dimension_points_drawing.py", {drawing});
  ASSERT_EQ(made.status, 0) << made.output;
  ViewRun run = runViewScript(std::string("TRLVSELVIEW\n") + kSouthSection + "500,0\n\n" + kSelectFaces, drawing);
  const auto data = withPrefix(run, "XDATA TRLVP$_$PUNTIQUOTE-");
  ASSERT_EQ(data.size(), 2u) << run.transcript;  // the earlier view's, then the new one's
  std::istringstream in(data[1]);
  std::string word;
  int points = 0;
  double eastmost = 0.0;
  while (in >> word) {
    if (word.rfind("1011=", 0) != 0) continue;
    ++points;
    eastmost = std::max(eastmost, std::stod(word.substr(5)));
    EXPECT_EQ(word.substr(word.size() - 4), ",0,0") << word;  // on the view's base line
  }
  EXPECT_EQ(points, 500);
  // The view's left edge (the face's, at x 0) is at 500; the point south of the section line
  // (x 90) is left out.
  EXPECT_LT(eastmost, 560.0);
}

TEST(ViewScript, ABreakDuringTheComputationLeavesNothingDrawn) {
  ViewRun made = runViewScript(std::string(kTwoFaces) + "TRLVGENVIEW\n" + kSouthSection + "500,0\n*break*\n");
  EXPECT_TRUE(withPrefix(made, "INSERT").empty()) << made.transcript;
  ViewRun regen = runViewScript(std::string(kTwoFaces) + "TRLVGENVIEW\n" + kSouthSection +
                                "1000,0\nTRLVREGENVIEW\n1000,0\n\n*break*\n");
  ASSERT_EQ(withPrefix(regen, "INSERT").size(), 1u) << regen.transcript;
  EXPECT_EQ(blockLines(regen), twoFacesSeen(1000, 0));
}

TEST(ViewScript, NestedBlocksAreDrawnWithBothTransformsAndFrozenLayersLeftOut) {
  TempFolder folder;
  const std::string drawing = folder.file("nested.dxf");
  const auto made = trlvhost::test::runEzdxfScript("views/tests/data/nested_blocks_drawing.py", {drawing});
  ASSERT_EQ(made.status, 0) << made.output;
  ViewRun run = runViewScript(std::string("TRLVSETVAR\nSETSEZAGGIUNGITRAT\n1\nTRLVGENVIEW\n") + kSouthSection + "500,0\n",
                              drawing);
  // The face lands at x 110 to 210; its line in front of it crosses it at half height.
  const std::set<std::string> expected = {"TRLVSECTION 500 0 500 100", "TRLVSECTION 500 0 600 0",
                                          "TRLVSECTION 500 100 600 100", "TRLVSECTION 600 0 600 100",
                                          "TRLVSECTION 500 50 600 50"};
  EXPECT_EQ(blockLines(run), expected) << run.transcript;
  const auto data = withPrefix(run, "XDATA TRLVP$_$VISTASEZ-");
  ASSERT_EQ(data.size(), 1u);
  EXPECT_NE(data[0].find(" 1010=50,0,10 "), std::string::npos) << data[0];
}

TEST(ViewScript, GenshadeHatchesTheShadowACanopyCastsOnTheWall) {
  // A wall 200 by 200 at y 0 facing north, toward the default light (1, 1, 1), and a canopy
  // 100 wide standing 50 out of it at z 150; seen from the north.
  const char* canopy =
      "-LAYER\nMake\n3DWALLS\n\n"
      "3DFACE\n0,0,0\n200,0,0\n200,0,200\n0,0,200\n\n"
      "3DFACE\n50,50,150\n150,50,150\n150,0,150\n50,0,150\n\n";
  ViewRun run = runViewScript(std::string(canopy) + "TRLVGENSHADE\n250,100\n-50,100\n100,300\n500,0\n");
  const std::string data = withPrefix(run, "XDATA TRLVP$_$VISTASEZ-").at(0);
  EXPECT_EQ(data.substr(data.size() - 7), " 1070=1") << data;
  // The canopy's front edge falls 50 lower and 50 aside: a parallelogram of 100 by 50.
  const auto hatches = withPrefix(run, "IN HATCH");
  ASSERT_EQ(hatches.size(), 1u) << run.transcript;
  EXPECT_EQ(hatches[0], "IN HATCH 2DSHADE_H SOLID 4 5000 1 0");
  std::set<std::string> outline;
  for (const std::string& line : withPrefix(run, "IN LINE 2DSHADE_L")) outline.insert(undirected(line));
  const std::set<std::string> parallelogram = {"2DSHADE_L 550 150 650 150", "2DSHADE_L 550 150 600 100",
                                               "2DSHADE_L 600 100 700 100", "2DSHADE_L 650 150 700 100"};
  EXPECT_EQ(outline, parallelogram);
}

// The house of examples/house.scr: a section across the ground floor through the south
// window of the east room, seen from the east, and the south elevation.
TEST(ViewScript, TheHousesSectionAndElevationLieOnItsFacesWithNothingDrawnBehind) {
  TempFolder folder;
  const std::string saved = folder.file("house.dxf");
  const std::string views =
      "TRLVGENVIEW\n650,-100\n650,700\n1000,300\n2000,0\n"
      "TRLVGENVIEW\n-200,-200\n1000,-200\n400,-800\n3500,0\n";
  const std::string house = trlvhost::test::readFile(std::string(TRLV_SOURCE_DIR) + "/examples/house.scr");
  auto run = trlvhost::test::runShellScript(house + views, {"--save", saved});
  ASSERT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  auto check = trlvhost::test::runEzdxfScript("views/tests/data/view_check.py", {saved});
  ASSERT_EQ(check.status, 0) << check.output;
  const std::vector<std::string> report = lines(check.output);
  ASSERT_EQ(report.size(), 2u) << check.output;
  for (const std::string& line : report) {
    SCOPED_TRACE(line);
    std::istringstream in(line);
    std::string view, sec, cut, visible, seen;
    in >> view >> sec >> cut >> visible >> seen;
    const auto all = [](const std::string& ratio) {
      const std::size_t slash = ratio.find('/');
      return ratio.substr(0, slash) == ratio.substr(slash + 1) && ratio.substr(slash + 1) != "0";
    };
    EXPECT_TRUE(all(seen));
    if (&line == &report.front()) {
      EXPECT_TRUE(all(cut));
    } else {
      EXPECT_EQ(cut, "0/0");  // an elevation cuts nothing
    }
  }
}

}  // namespace
