// J3SLABS as a user drives it through the shell: two dormer pitches cast onto a main pitch,
// which gets a hole or a notch where they meet; the saved coverings read back by ezdxf
// (data/covering_vertices.py).
#include <string>
#include <vector>

#include "coverings/tests/covering_script.h"

namespace trlv::test {
namespace {

// The main pitch rises 100 %: z = 275 + y. The dormer's two pitches rise to a ridge at
// x = 500 (z 600) and run back to y = 300; their back edges are cast.
constexpr const char* kMain = "0,0,275;1000,0,275;1000,400,675;0,400,675";
constexpr const char* kLeft = "400,0,500;500,0,600;500,300,600;400,300,500";
constexpr const char* kRight = "500,0,600;600,0,500;600,300,500;500,300,600";
constexpr const char* kReader = "coverings/tests/data/covering_vertices.py";
constexpr const char* kCastLeft = "(400,225,500)(500,325,600)(500,0,600)(400,0,500)";
constexpr const char* kCastRight = "(500,325,600)(600,225,500)(600,0,500)(500,0,600)";

std::vector<std::string> outlines(const CoveringScriptRun& run) {
  std::vector<std::string> out;
  for (const std::string& line : run.lines) out.push_back(field(line, 0));
  return out;
}

TEST(SlabCastingScript, TheCastPitchesMeetTheMainPitchWhichGetsTheOpening) {
  struct Case {
    const char* name;
    std::vector<std::string> coverings;
    const char* script;
    std::vector<std::string> outlines;  // main, first, second as saved
  };
  const Case cases[] = {
      {"pitches sharing their meeting point: a hole of three", {kMain, kLeft, kRight},
       "TRLVJ3SLABS\n800,0\n450,300\n550,300\n",
       {"(0,0,275)(1000,0,275)(1000,400,675)(0,400,675)|(400,225,500)(500,325,600)(600,225,500)", kCastLeft,
        kCastRight}},
      {"pitches apart: a hole of four", {kMain, kLeft, "550,0,600;650,0,500;650,300,500;550,300,600"},
       "TRLVJ3SLABS\n800,0\n450,300\n600,300\n",
       {"(0,0,275)(1000,0,275)(1000,400,675)(0,400,675)|(500,325,600)(400,225,500)(650,225,500)(550,325,600)",
        kCastLeft, "(550,325,600)(650,225,500)(650,0,500)(550,0,600)"}},
      {"a main pitch from y 250: a notch in its eave", {"0,250,525;1000,250,525;1000,400,675;0,400,675", kLeft, kRight},
       "TRLVJ3SLABS\n800,250\n450,300\n550,300\n",
       {"(0,250,525)(425,250,525)(500,325,600)(575,250,525)(1000,250,525)(1000,400,675)(0,400,675)", kCastLeft,
        kCastRight}},
      {"the destination and the first slab refused as cast slabs", {kMain, kLeft, kRight},
       "TRLVJ3SLABS\n800,0\n800,0\n450,300\n450,300\n550,300\n",
       {"(0,0,275)(1000,0,275)(1000,400,675)(0,400,675)|(400,225,500)(500,325,600)(600,225,500)", kCastLeft,
        kCastRight}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CoveringScriptRun run = runOnCoverings(c.script, c.coverings, kReader);
    EXPECT_EQ(outlines(run), c.outlines) << run.transcript;
  }
}

TEST(SlabCastingScript, AFailureLeavesAllThreeSlabsAsTheyWere) {
  struct Case {
    const char* name;
    const char* second;  // the second slab
    const char* pick;    // on its back edge
    const char* message;
  };
  const Case cases[] = {
      // Its side edges run parallel to the main pitch's plane.
      {"edges parallel to the destination", "400,1000,1375;500,1000,1375;500,1300,1675;400,1300,1675", "450,1300",
       "\nThe points of the highlighted slab don't intersect with the destination slab"},
      // Its edges meet the main pitch's plane at x 2000 and 2100, beyond the main pitch.
      {"a slab that casts beside the destination", "2000,1000,500;2100,1000,600;2100,1300,600;2000,1300,500",
       "2050,1300", "\nThe highlighted slab does not cast on the destination slab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first slab would cast: the failure of the second must not leave it half cast.
    const CoveringScriptRun run =
        runOnCoverings(std::string("TRLVJ3SLABS\n800,0\n450,300\n") + c.pick + "\n", {kMain, kLeft, c.second}, kReader);
    expectShown(run.transcript, c.message);
    const std::vector<std::string> saved = outlines(run);
    ASSERT_EQ(saved.size(), 3u) << run.transcript;
    EXPECT_EQ(saved[0], "(0,0,275)(1000,0,275)(1000,400,675)(0,400,675)");
    EXPECT_EQ(saved[1], "(400,0,500)(500,0,600)(500,300,600)(400,300,500)");
  }
}

TEST(SlabCastingScript, TheRefusedPicksSayWhyAndACancelChangesNothing) {
  const CoveringScriptRun run =
      runOnCoverings("TRLVJ3SLABS\n800,0\n800,0\n450,300\n450,300\n*cancel*\n", {kMain, kLeft, kRight}, kReader);
  expectShown(run.transcript, "\nYou cannot cast the destination slab");
  expectShown(run.transcript, "\nYou cannot select the first slab twice");
  ASSERT_EQ(run.lines.size(), 3u);
  EXPECT_EQ(field(run.lines[1], 0), "(400,0,500)(500,0,600)(500,300,600)(400,300,500)");
}

}  // namespace
}  // namespace trlv::test
