// The vault commands as a user drives them through the shell, the saved drawing read back by
// ezdxf entity by entity (data/vault_entities.py says what each line holds).
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace {

using trlvhost::test::TempFolder;

struct VaultRun {
  std::string transcript;
  std::vector<std::string> entities;  // one line of the reader per INSERT or 3DFACE
};

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Runs the script (on the drawing when one is given), which must end cleanly.
VaultRun runVaultScript(const std::string& script, const std::string& drawing = "") {
  TempFolder folder;
  const std::string saved = folder.file("vault.dxf");
  std::vector<std::string> args = {"--save", saved};
  if (!drawing.empty()) args.push_back(drawing);
  auto run = trlvhost::test::runShellScript(script, args);
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  auto read = trlvhost::test::runEzdxfScript("coverings/fullonly/tests/data/vault_entities.py", {saved});
  EXPECT_EQ(read.status, 0) << read.output;
  return {run.out, lines(read.output)};
}

void expectShown(const std::string& out, const std::string& text) {
  EXPECT_NE(out.find(text), std::string::npos) << text << "\n--- transcript:\n" << out;
}

std::string field(const std::string& line, std::size_t index) {
  std::istringstream in(line);
  std::string word;
  for (std::size_t i = 0; i <= index && in >> word;) ++i;
  return word;
}

// A script that ends with the message and leaves no vault entity in the drawing.
struct Refusal {
  const char* name;
  const char* script;
  const char* message;
};

void expectRefused(const std::vector<Refusal>& cases) {
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    VaultRun run = runVaultScript(c.script);
    expectShown(run.transcript, c.message);
    EXPECT_TRUE(run.entities.empty()) << run.entities.front();
  }
}

// Two springing lines 400 apart along x from 0 to 1000, and a semicircle of radius 200 drawn
// below them in plan, running from (0, -1000) over (200, -800) to (400, -1000).
constexpr const char* kSpringingAndArc =
    "LINE\n0,0\n1000,0\n\nLINE\n0,400\n1000,400\n\n"
    "ARC\n400,-1000\n200,-800\n0,-1000\n";

TEST(VaultScript, OneSemicircleBetweenParallelLinesMakesTwelvePlanarPanels) {
  VaultRun run = runVaultScript(std::string(kSpringingAndArc) + "TRLVVBARREL\n\n500,0\n500,400\n200,-800\n\n");
  ASSERT_EQ(run.entities.size(), 12u) << run.transcript;
  for (const std::string& line : run.entities) {
    SCOPED_TRACE(line);
    EXPECT_EQ(field(line, 0), "INSERT");
    EXPECT_EQ(field(line, 1), "3DVAULT");
    EXPECT_EQ(field(line, 3), "4");    // four corners of the vault data
    EXPECT_EQ(field(line, 4), "yes");  // which are the panel's face in world coordinates
    EXPECT_EQ(field(line, 6), "0");    // one face, no edge hidden
  }
  // The panels start on the first cut plane (x = 0) around the semicircle over y 0 to 400.
  EXPECT_EQ(field(run.entities[0], 2), "(0,0,0)");
  EXPECT_EQ(field(run.entities[6], 2), "(0,200,200)");
  EXPECT_EQ(field(run.entities[11], 2), "(0,393.185,51.7638)");
}

TEST(VaultScript, AThickVaultClosesItsPanelsWithEndAndSpringingFaces) {
  VaultRun run = runVaultScript(std::string(kSpringingAndArc) + "TRLVVBARREL\n20\n500,0\n500,400\n200,-800\n\n");
  ASSERT_EQ(run.entities.size(), 12u) << run.transcript;
  // Intrados and extrados, the springing face of the first panel and the closing face of the
  // last, then the two end faces hiding the edges they share with the neighbouring panels.
  EXPECT_EQ(field(run.entities[0], 6), "0,0,0,2,2");
  for (std::size_t i = 1; i + 1 < run.entities.size(); ++i) EXPECT_EQ(field(run.entities[i], 6), "0,0,10,10") << i;
  EXPECT_EQ(field(run.entities[11], 6), "0,0,0,8,8");
}

TEST(VaultScript, TwoProfilesOfDifferentRiseGiveTriangleBlocks) {
  // The second profile, a half ellipse of rise 100 over the same 400, written by ezdxf into
  // the drawing the shell opens with the lines.
  TempFolder folder;
  const std::string drawing = folder.file("profiles.dxf");
  auto made = trlvhost::test::runEzdxf(
      "import sys\n"
      "doc = ezdxf.new('R2000')\n"
      "msp = doc.modelspace()\n"
      "msp.add_line((0, 0), (1000, 0))\n"
      "msp.add_line((0, 400), (1000, 400))\n"
      "msp.add_arc((200, -1000), 200, 0, 180)\n"
      "msp.add_ellipse((200, -2000), major_axis=(200, 0), ratio=0.5, start_param=0, end_param=3.141592653589793)\n"
      "doc.saveas(sys.argv[1])\n",
      {drawing});
  ASSERT_EQ(made.status, 0) << made.output;
  VaultRun run = runVaultScript("TRLVVBARREL\n\n500,0\n500,400\n200,-800\n100,200\n\n200,-1900\n900,200\n\n", drawing);
  ASSERT_EQ(run.entities.size(), 24u) << run.transcript;
  for (std::size_t i = 0; i < run.entities.size(); ++i) {
    SCOPED_TRACE(run.entities[i]);
    EXPECT_EQ(field(run.entities[i], 3), "3");
    EXPECT_EQ(field(run.entities[i], 4), "yes");  // A, B, C and C, D, A: each triangle's own corners
    EXPECT_EQ(field(run.entities[i], 6), "12");
  }
  // Both triangles of a panel are inserted at its corner A, on the first section.
  EXPECT_EQ(field(run.entities[0], 2), field(run.entities[1], 2));
  EXPECT_EQ(field(run.entities[12], 2), "(100,200,200)");
}

TEST(VaultScript, WrongPicksAndLinesThatDoNotFaceEachOtherMakeNothing) {
  expectRefused({
      {"lines 60 degrees apart", "LINE\n0,0\n1000,0\n\nLINE\n0,400\n500,1266.025\n\nTRLVVBARREL\n\n500,0\n250,833\n500,0\n\n",
       "\nError: the two definition lines are not correct"},
      {"lines side by side without overlap", "LINE\n0,0\n400,0\n\nLINE\n600,400\n1000,400\n\nTRLVVBARREL\n\n200,0\n800,400\n200,0\n\n",
       "\nError: the two definition lines are not correct"},
      {"an arc as a definition line, then a pick on nothing",
       "LINE\n0,0\n1000,0\n\nARC\n400,-1000\n200,-800\n0,-1000\nTRLVVBARREL\n\n200,-800\n5000,5000\n*cancel*\n",
       "\nThe selected entity must be a line!"},
      {"no segments in a section", "TRLVSETVAR\nSETBOT_NUMSAMP\n0\nTRLVVBARREL\n",
       "\nThe number of segments of a vault section (SETBOT_NUMSAMP) must be at least 1"},
  });
}

TEST(VaultScript, ACrossVaultOverASquareRisesToTheBaseElevationPlusTheRise) {
  // Angle 180 and rise 200 on 400: four semicircular arches of radius 200, sampled into 20
  // segments each at the default chord of 15, so that the crown is a sample.
  VaultRun run = runVaultScript("TRLVVCROSS\n> set 1153 200\n> ok\n0,0\n400,0\n400,400\n0,400\n"
                                "(trlvgetvar \"SETCRO_FRECCIA\")\n");
  expectShown(run.transcript, "[dialog 223 \"Cross vault\"]");
  expectShown(run.transcript, "\n200");
  ASSERT_FALSE(run.entities.empty()) << run.transcript;
  double lowest = 1e9, highest = -1e9;
  int triangles = 0;
  for (const std::string& line : run.entities) {
    SCOPED_TRACE(line);
    EXPECT_EQ(field(line, 0), "3DFACE");
    EXPECT_EQ(field(line, 1), "3DVAULT");
    EXPECT_EQ(field(line, 3), "yes");
    if (field(line, 2) == "3") ++triangles;
    lowest = std::min(lowest, std::stod(field(line, 5)));
    highest = std::max(highest, std::stod(field(line, 6)));
  }
  EXPECT_EQ(run.entities.size(), 4u * (20 + 1));  // each side: a strip per segment and one corner triangle
  EXPECT_EQ(triangles, 4);
  EXPECT_EQ(lowest, 200.0);
  EXPECT_EQ(highest, 400.0);
}

TEST(VaultScript, CrossVaultRefusesEqualAndCrossedVertices) {
  expectRefused({
      {"the butterfly", "TRLVVCROSS\n> ok\n0,0\n400,0\n0,400\n400,400\n",
       "\nGeometry of the given points is like a 'butterfly'. Invalid vertices!!"},
      {"a dart, not convex", "TRLVVCROSS\n> ok\n0,0\n400,0\n100,100\n0,400\n",
       "\nGeometry of the given points is like a 'butterfly'. Invalid vertices!!"},
      {"two equal vertices", "TRLVVCROSS\n> ok\n0,0\n400,0\n400,0\n0,400\n",
       "\nAt least two points have the same values. Invalid vertices!"},
  });
}

TEST(VaultScript, AnAngleOutOfRangeKeepsTheDialogOpenUntilItIsMended) {
  VaultRun run = runVaultScript("TRLVVCROSS\n> set 1154 5\n> ok\n> ok\n> set 1154 90\n> ok\n"
                                "0,0\n400,0\n400,400\n0,400\n(trlvgetvar \"SETCRO_ANGOLO\")\n");
  expectShown(run.transcript, "[message box (OK): Please enter a number between 10 and 180.]");
  expectShown(run.transcript, "[dialog 223 ended: OK]");
  expectShown(run.transcript, "\n90");
  EXPECT_FALSE(run.entities.empty());
}

}  // namespace
