// The slab commands run as a user runs them: a script through the shell, the drawing saved
// and read back with ezdxf, covering by covering and hatch by hatch.
#include <gtest/gtest.h>

#include <string>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace {

struct ScriptRun {
  std::string transcript;
  std::string drawing;  // what the reader printed
};

// Runs the commands in the shell, saves the drawing to a temporary folder and has the reader print
// it. The folder lives until the function returns, so the file is still there when the reader
// opens it. A failed run is reported with EXPECT, as ASSERT needs a function returning void.
ScriptRun runSlabScript(const std::string& commands) {
  trlvhost::test::TempFolder folder;
  const std::string saved = folder.file("slabs.dxf");
  auto run = trlvhost::test::runShellScript(commands, {"--save", saved});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  return {run.out, trlvhost::test::runEzdxfScript("coverings/tests/data/slab_entities.py", {saved}).output};
}

// The first empty line closes the outline, the second declines the holes.
constexpr const char* kRectangle = "0,0\n600,0\n600,400\n0,400\n\n\n";

TEST(SlabScript, AFloorSlabByPointsLiesAtItsSoffitOnItsFloorLayerWhenRelatedToTheFloor) {
  struct Case {
    const char* name;
    const char* options;
    const char* drawing;
  };
  // The last number of the INSERT line is the covering's flags: 1 when it is related to the floor,
  // 0 when not.
  const Case cases[] = {
      {"related to the floor at 300", "> check 1027\n",
       "INSERT TRLVFLOORSLAB$300 (0,0,300) faces=8 lines=0 FLOORSLAB key_nes 25 1\n"
       "  contour: (0,0,575)1 (600,0,575)1 (600,400,575)1 (0,400,575)1\n"},
      {"absolute", "",
       "INSERT FLOORSLAB (0,0,0) faces=8 lines=0 FLOORSLAB key_nes 25 0\n"
       "  contour: (0,0,275)1 (600,0,275)1 (600,400,275)1 (0,400,275)1\n"},
      {"with its hatch", "> check 1023\n",
       "INSERT FLOORSLAB (0,0,0) faces=8 lines=0 FLOORSLAB key_nes 25 0\n"
       "  contour: (0,0,275)1 (600,0,275)1 (600,400,275)1 (0,400,275)1\n"
       "HATCH 3DFLOORSLAB_H 300 2 ANGLE\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SQPAV is set to 300 in every case, so the absolute slabs also show that it is ignored there.
    ScriptRun run = runSlabScript(std::string("TRLVSETVAR\nSQPAV\n300\nTRLVFSLAB\n") + c.options + "> click 4\n" +
                                  kRectangle);
    EXPECT_EQ(run.drawing, c.drawing) << run.transcript;
  }
}

TEST(SlabScript, ARoofSlabWithForcedSlopeRisesFromItsGutterAndR3DEndsAtAnEmptySlab) {
  // The last empty line answers the first vertex of a second slab and ends the command; the single
  // INSERT expected below shows that no empty slab is written.
  ScriptRun run = runSlabScript(std::string("TRLVR3D\n> ok\n") + "0,0\n600,0\n600,400\n0,400\n\n\n\n\n");
  EXPECT_EQ(run.drawing,
            "INSERT ROOFSLAB (0,0,0) faces=8 lines=0 ROOFSLAB key_nes 30 0\n"
            "  contour: (0,0,0)1 (600,0,0)1 (600,400,120)1 (0,400,120)1\n");
}

TEST(SlabScript, ZProfilesCarryTheirFlagsAndTheirTwoDimensionalLayer) {
  struct Case {
    const char* name;
    const char* options;
    const char* head;
  };
  // Without options the flags are already 28, that is 16 + 8 + 4. Relating to the floor adds 1 and
  // the 2D lines add 2, which makes 31; the four lines on 2DSWALK appear only then.
  const Case cases[] = {
      {"plain", "", "INSERT 3DSWALK (0,0,0) faces=8 lines=0 3DSWALK key_nes 10 28\n"},
      {"2D and related to the floor at 300", "> check 1027\n> check 1031\n",
       "INSERT TRLV3DSWALK$300 (0,0,300) faces=8 lines=4@2DSWALK 3DSWALK key_nes 10 31\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptRun run = runSlabScript(std::string("TRLVSETVAR\nSQPAV\n300\nTRLVZPROF\n") + c.options + "> click 4\n" +
                                  kRectangle);
    // Only the first line is compared, with its newline. If the reader printed nothing, npos + 1
    // wraps to 0 and the empty text fails the comparison.
    EXPECT_EQ(run.drawing.substr(0, run.drawing.find('\n') + 1), c.head) << run.transcript;
  }
}

}  // namespace
