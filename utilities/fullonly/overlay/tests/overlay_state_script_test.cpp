// The renovation overlay through the shell on small plans drawn with the wall and opening
// commands: a room 400 by 300 (walls 30 thick) with a window 120 wide in its south wall, as
// the current state at the origin and as the project state 1000 higher, laid on (0,-1000).
// The saved drawing's overlay layers are read with ezdxf.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"
#include "testing/temp_folder.h"

namespace trlv::test {
namespace {

std::string room(int y) {
  return "TRLVWALLD\n0," + std::to_string(y) + "\n400," + std::to_string(y) + "\n400," + std::to_string(y + 300) +
         "\n0," + std::to_string(y + 300) + "\nClose\n";
}

// A window on the inside face of the room's south wall, distance from the face's end at x 15,
// and its width when not the definition's 120.
std::string window(int y, int distance, int width = 0) {
  const std::string modify = width > 0 ? "Modify\n> set 115 " + std::to_string(width) + "\n> ok\n" : "";
  return "TRLVOBJECT\nWINDOW\n" + modify + "200," + std::to_string(y + 15) + "\n" + std::to_string(distance) + "\n\n";
}

// Walls 30 thick, hatches made.
const std::string kSettings =
    "TRLVSETVAR\nMDPLINESTART\n30\nTRLVSETVAR\nMDPLINEEND\n30\nTRLVSETVAR\nSET_SSEXECTRATT\n1\n";

// The overlay of the two rooms (each selected by a window around it, with its corner as the
// reference point) laid on (0,-1000).
const std::string kOverlay =
    "TRLVOVERLSTATE\n-50,-50\n450,350\n\n0,0\n-50,950\n450,1350\n\n0,1000\n0,-1000\n";

// The room's wall lines moved onto the insertion point, without a cut for the window.
const std::vector<std::string> kRoomLines = {"(415,-1015)-(415,-685)", "(385,-985)-(385,-715)",
                                             "(415,-685)-(-15,-685)", "(385,-715)-(15,-715)",
                                             "(-15,-685)-(-15,-1015)", "(15,-715)-(15,-985)"};

struct Case {
  const char* name;
  std::string script;                 // after kSettings
  std::vector<std::string> present;   // lines of the overlay's entities (data/overlay_entities.py)
  std::vector<std::string> absent;    // texts no line may hold
};

class OverlayStateScriptTest : public trlvhost::test::HostFixture {
 protected:
  // The transcript and the overlay's entities of the saved drawing.
  std::pair<std::string, std::string> run(const std::string& script) {
    // Each run has a configuration of its own: an object's last values are kept there.
    const std::string run = std::to_string(++m_runs);
    const std::string saved = folder.file("saved" + run + ".dxf");
    auto result = trlvhost::test::runShellScript(kSettings + script,
                                                 {"--config", folder.file("config" + run), "--save", saved});
    EXPECT_EQ(result.exitStatus, 0) << result.err << result.out;
    return {result.out,
            trlvhost::test::runEzdxfScript("utilities/fullonly/overlay/tests/data/overlay_entities.py", {saved})
                .output};
  }
  trlvhost::test::TempFolder folder;

 private:
  int m_runs = 0;
};

TEST_F(OverlayStateScriptTest, EachPlanPairIsDrawnAsItsCaseSays) {
  const std::vector<Case> cases = {
      {"identical plans: only common lines and common opening copies",
       room(0) + window(0, 100) + room(1000) + window(1000, 100) + kOverlay,
       {"INSERT TRLV2DWINDOWS_W$0 (235,-985) block=2DOSOPEN_OS", "LINE 2DOSLINE_OS (-15,-1015)-(115,-1015)",
        "LINE 2DOSLINE_OS (235,-985)-(385,-985)", "LINE 2DOSLINE_OS (415,-1015)-(415,-685)"},
       {"_CS", "_PS", "HATCH"}},
      {"a removed room with a window: hatched through the window's jambs",
       room(0) + window(0, 100) + "TRLVOVERLSTATE\n-50,-50\n450,350\n\n0,0\n2000,2000\n2100,2100\n\n0,-1000\n",
       {"INSERT TRLV2DWINDOWS_W$0 (235,-985) block=2DOSOPEN_CS", "LINE 2DOSLINE_CS (-15,-1015)-(115,-1015)",
        "LINE 2DOSLINE_CS (235,-985)-(385,-985)", "LINE 2DOSLINE_CS (15,-985)-(15,-715)"},
       {"_OS", "_PS"}},
      {"a walled-up window: its jamb outline hatched as new, the face lines across it new",
       room(0) + window(0, 100) + room(1000) + kOverlay,
       {"INSERT TRLV2DWINDOWS_W$0 (235,-985) block=2DOSOPEN_CS",
        "HATCH 2DOSHATCH_PS ANSI31 scale=5 (235,-985) (235,-1015) (115,-1015) (115,-985) (235,-985)",
        "LINE 2DOSLINE_PS (115,-1015)-(235,-1015)", "LINE 2DOSLINE_PS (115,-985)-(235,-985)",
        "LINE 2DOSLINE_OS (-15,-1015)-(115,-1015)"},
       {"2DOSOPEN_PS", "2DOSHATCH_CS", "2DOSLINE_CS", "(-15,-1015)-(415,-1015)"}},
      {"a window widened on both sides: both gaps demolished",
       room(0) + window(0, 100) + room(1000) + window(1000, 60, 200) + kOverlay,
       {"INSERT TRLV2DWINDOWS_W$0 (235,-985) block=2DOSOPEN_CS", "INSERT TRLV2DWINDOWS_W$0 (275,-985) block=2DOSOPEN_PS",
        "HATCH 2DOSHATCH_CS ANSI31 scale=5 (275,-985) (275,-1015) (235,-1015) (235,-985) (275,-985)",
        "HATCH 2DOSHATCH_CS ANSI31 scale=5 (75,-985) (75,-1015) (115,-1015) (115,-985) (75,-985)",
        "LINE 2DOSLINE_CS (235,-1015)-(275,-1015)", "LINE 2DOSLINE_CS (75,-985)-(115,-985)"},
       {"2DOSHATCH_PS", "2DOSLINE_PS"}},
      {"a window widened on one side: the shared jamb draws nothing",
       room(0) + window(0, 100) + room(1000) + window(1000, 100, 160) + kOverlay,
       {"HATCH 2DOSHATCH_CS ANSI31 scale=5 (275,-985) (275,-1015) (235,-1015) (235,-985) (275,-985)",
        "LINE 2DOSLINE_CS (235,-1015)-(275,-1015)", "LINE 2DOSLINE_CS (235,-985)-(275,-985)"},
       {"(115,-985) (115,-1015)", "2DOSHATCH_PS", "2DOSLINE_PS"}},
      {"a window moved by half its width: one gap new, the other demolished",
       room(0) + window(0, 100) + room(1000) + window(1000, 160) + kOverlay,
       {"HATCH 2DOSHATCH_PS ANSI31 scale=5 (175,-985) (175,-1015) (115,-1015) (115,-985) (175,-985)",
        "HATCH 2DOSHATCH_CS ANSI31 scale=5 (295,-985) (295,-1015) (235,-1015) (235,-985) (295,-985)",
        "LINE 2DOSLINE_PS (115,-1015)-(175,-1015)", "LINE 2DOSLINE_CS (235,-985)-(295,-985)"},
       {}},
      {"with hatches off no hatch, every line drawn",
       room(0) + window(0, 100) + room(1000) + "TRLVSETVAR\nSET_SSEXECTRATT\n0\n" + kOverlay,
       {"LINE 2DOSLINE_PS (115,-1015)-(235,-1015)", "LINE 2DOSLINE_PS (115,-985)-(235,-985)"},
       {"HATCH"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto [transcript, entities] = run(c.script);
    for (const std::string& line : c.present)
      EXPECT_NE(entities.find(line + "\n"), std::string::npos) << line << "\n" << entities;
    for (const std::string& text : c.absent) EXPECT_EQ(entities.find(text), std::string::npos) << text << "\n" << entities;
  }
}

TEST_F(OverlayStateScriptTest, TheRemovedRoomsHatchRunsThroughAllFourJambPoints) {
  const auto [transcript, entities] =
      run(room(0) + window(0, 100) + "TRLVOVERLSTATE\n-50,-50\n450,350\n\n0,0\n2000,2000\n2100,2100\n\n0,-1000\n");
  const std::size_t hatch = entities.find("HATCH 2DOSHATCH_CS");
  ASSERT_NE(hatch, std::string::npos) << entities;
  const std::string boundary = entities.substr(hatch, entities.find('\n', hatch) - hatch);
  for (const char* jamb : {"(115,-1015)", "(115,-985)", "(235,-985)", "(235,-1015)", "(-15,-685)", "(385,-715)"})
    EXPECT_NE(boundary.find(jamb), std::string::npos) << jamb << "\n" << boundary;
  // The project selection found nothing: no project reference point was asked.
  EXPECT_EQ(transcript.find("reference point of the project state"), std::string::npos) << transcript;
}

TEST_F(OverlayStateScriptTest, WithoutOpeningDetailTheScaleAndLayerGroupsComeBack) {
  const auto [transcript, entities] =
      run("TRLVSETVAR\nSET_SSNOINFISSI\n1\nTRLVSETVAR\nSFATSCALA\n100\n" + room(0) + window(0, 100) + room(1000) +
          window(1000, 100) + kOverlay + "(trlvgetvar \"SFATSCALA\")\n");
  EXPECT_NE(transcript.find("(trlvgetvar \"SFATSCALA\")\n100\n"), std::string::npos) << transcript;
  EXPECT_NE(entities.find("GROUPS 1 * 0\n"), std::string::npos) << entities;
  EXPECT_NE(entities.find("LINE 2DOSLINE_OS (-15,-1015)-(115,-1015)"), std::string::npos) << entities;
}

TEST_F(OverlayStateScriptTest, AProjectOfOpeningsAloneIsPlacedByItsOwnReferencePoint) {
  // The project selection holds the project room's window and none of its wall lines.
  const auto [transcript, entities] = run(room(0) + window(0, 100) + room(1000) + window(1000, 160) +
                                          "TRLVOVERLSTATE\n-50,-50\n450,350\n\n0,0\nW\n165,980\n305,1030\n\n0,1000\n0,-1000\n");
  EXPECT_NE(transcript.find("\nYou don't have valid lines in the selection set"), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("Specify the reference point of the project state:0,1000"), std::string::npos) << transcript;
  EXPECT_NE(entities.find("INSERT TRLV2DWINDOWS_W$0 (295,-985) block=2DOSOPEN_PS"), std::string::npos) << entities;
}

TEST_F(OverlayStateScriptTest, ACancelBeforeTheInsertionPointDrawsNothing) {
  struct Cancel {
    const char* name;
    std::string answers;
  };
  const Cancel cases[] = {
      {"at the current selection", "*cancel*\n"},
      {"at the current reference point", "-50,-50\n450,350\n\n*cancel*\n"},
      {"no wall line in the current selection", "2000,2000\n2100,2100\n\n"},
      {"at the project reference point", "-50,-50\n450,350\n\n0,0\n-50,950\n450,1350\n\n*cancel*\n"},
      {"at the insertion point", "-50,-50\n450,350\n\n0,0\n-50,950\n450,1350\n\n0,1000\n*cancel*\n"},
  };
  for (const Cancel& c : cases) {
    SCOPED_TRACE(c.name);
    const auto [transcript, entities] = run(room(0) + window(0, 100) + room(1000) + "TRLVOVERLSTATE\n" + c.answers);
    EXPECT_EQ(entities.find("2DOS"), std::string::npos) << entities;
  }
}

}  // namespace
}  // namespace trlv::test
