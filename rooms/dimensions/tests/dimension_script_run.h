// The dimensioning commands run as a user runs them: a script through the shell on a small
// floor of walls, the drawing saved and read back by ezdxf, one row per entity of interest.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace trlv::test {

// A closed ring of walls 30 thick on floor 0 round a room from (15, 15) to (785, 585), and a
// window 120 wide in the south wall from x 115 to 235.
inline constexpr const char* kRoomWalls =
    "TRLVSETVAR\nMTRIMAUTO\n1\nTRLVSETVAR\nMDPLINESTART\n30\nTRLVSETVAR\nMDPLINEEND\n30\n"
    "TRLVWALLD\n0,0\n800,0\n800,600\n0,600\nClose\n";
inline constexpr const char* kSouthWindow = "TRLVOBJECT\nWINDOW\n400,15\n100\n\n";

// Rows: "DIM layer kind angle x1,y1 x2,y2" (kind "rotated" with its angle in degrees, or
// "aligned"; the points the dimension measures, one decimal), "SYMBOL layer x,y rotation
// length decimals definition floor" for the INSERTs with "TRLV6$_$QUOTEINT-", "INSERT name
// layer x,y tag=value..." for the other named INSERTs, "LINE layer x1,y1 x2,y2", "CLAYER name".
inline constexpr const char* kReadDimensions = R"(
import sys
doc = ezdxf.readfile(sys.argv[1])
def pt(p):
    return "%.1f,%.1f" % (p[0] + 0.0, p[1] + 0.0)
for e in doc.modelspace():
    if e.dxftype() == "DIMENSION":
        kind = "rotated %.1f" % (e.dxf.angle % 360) if e.dimtype & 7 == 0 else "aligned"
        print("DIM", e.dxf.layer, kind, pt(e.dxf.defpoint2), pt(e.dxf.defpoint3))
    elif e.dxftype() == "LINE":
        print("LINE", e.dxf.layer, pt(e.dxf.start), pt(e.dxf.end))
    elif e.dxftype() == "INSERT" and e.has_xdata("TRLV6$_$QUOTEINT-"):
        data = [v for _, v in e.get_xdata("TRLV6$_$QUOTEINT-")]
        print("SYMBOL", e.dxf.layer, pt(e.dxf.insert), "%.1f" % (e.dxf.rotation % 360), "%.1f" % data[2], data[3],
              data[4], "%.1f" % data[5])
    elif e.dxftype() == "INSERT" and not e.dxf.name.startswith("*"):
        print("INSERT", e.dxf.name, e.dxf.layer, pt(e.dxf.insert),
              " ".join("%s=%s" % (a.dxf.tag, a.dxf.text) for a in e.attribs))
print("CLAYER", doc.header["$CLAYER"])
)";

struct DimensionRun {
  std::string transcript;
  std::vector<std::string> rows;

  // The rows that begin with the kind ("DIM", "SYMBOL" ...).
  std::vector<std::string> of(const std::string& kind) const {
    std::vector<std::string> found;
    for (const std::string& row : rows) {
      if (row.rfind(kind + " ", 0) == 0) found.push_back(row);
    }
    return found;
  }
  bool shows(const std::string& text) const { return transcript.find(text) != std::string::npos; }
};

// Runs the commands, which must end cleanly, and reads the saved drawing. extraArgs go to the
// shell before the script (a support folder of the test's own).
inline DimensionRun runDimensionScript(const std::string& commands, std::vector<std::string> extraArgs = {}) {
  trlvhost::test::TempFolder folder;
  const std::string saved = folder.file("dimensions.dxf");
  extraArgs.insert(extraArgs.end(), {"--save", saved});
  auto run = trlvhost::test::runShellScript(commands, extraArgs);
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  DimensionRun out{run.out, {}};
  std::istringstream text(trlvhost::test::runEzdxf(kReadDimensions, {saved}).output);
  for (std::string row; std::getline(text, row);) out.rows.push_back(row);
  return out;
}

inline std::string transcriptOf(const DimensionRun& run) { return "--- transcript:\n" + run.transcript; }

}  // namespace trlv::test
