// The structural grid through the shell: the dialog "Mesh drawing" and its checks, the grid
// lines on the floor's locked grid layer and the tags, read from the saved drawing with ezdxf.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"
#include "testing/temp_folder.h"

namespace trlv::test {
namespace {

// Drives TRLVMESH2D with scripted dialog input and compares the printed state of the saved drawing
// with expected text. Each script goes through run, which returns the transcript, a marker line
// and the grid listing as one string; the tests cut that string at the marker when only the
// drawing matters. The table test walks a list of these cases, while the other two tests check
// stored settings and a tag definition supplied by the user.
struct Case {
  const char* name;
  std::string script;
  std::vector<std::string> present;  // lines of data/grid_state.py, or texts of the transcript
  std::vector<std::string> absent;
};

// The tags of one direction, in drawing order, as data/grid_state.py prints them (the
// drawing's own style Standard).
std::string tags(const std::vector<std::string>& labels, double x0, double dx, double y0, double dy) {
  // The lines are joined into one text, so a search for it also proves the order and that no other
  // line stands between them. Labels A and B with x0 0, dx 200, y0 -10 and dy 0 give "tag A
  // (0,-10)" and then "tag B (200,-10)", each with its style.
  std::string out;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    char point[64];
    std::snprintf(point, sizeof point, "(%g,%g)", x0 + dx * i, y0 + dy * i);
    out += "tag " + labels[i] + " " + point + " style=Standard\n";
  }
  return out;
}

class MeshCommandScriptTest : public trlvhost::test::HostFixture {
 protected:
  // The transcript followed by the grid of the saved drawing.
  std::string run(const std::string& script, std::vector<std::string> options = {}) {
    // A fresh number for each run keeps its configuration and saved drawing apart from those of
    // earlier runs in the same test.
    const std::string id = std::to_string(++m_runs);
    const std::string saved = folder.file("saved" + id + ".dxf");
    options.insert(options.end(), {"--config", folder.file("config" + id), "--save", saved});
    auto result = trlvhost::test::runShellScript(script, options);
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_EQ(result.exitStatus, 0) << result.err << result.out;
    return result.out + "\n--- grid:\n" +
           trlvhost::test::runEzdxfScript("utilities/grid/tests/data/grid_state.py", {saved}).output;
  }
  trlvhost::test::TempFolder folder;

 private:
  int m_runs = 0;
};

TEST_F(MeshCommandScriptTest, TheGridIsDrawnAsTheDialogSays) {
  // The counts are segments, not lines: 8 columns over 8 rows make 8 * 7 = 56, reaching 7 * 200 +
  // 10 = 1410. With 3 columns from 100,50 there are 3 * 7 = 21, from 50 - 10 = 40 to 50 + 1410 =
  // 1460. A single row leaves a column no second node and so no segment, yet its tags still stand
  // at -10 and 10. In the refused distance case the second ok answers the message box.
  const std::vector<Case> cases = {
      {"the defaults: 8 by 8, 200 apart, 10 beyond the end nodes, A to H and 1 to 8",
       "TRLVMESH2D\n> ok\n\n",
       {"layer TRLV2DMESH$0 colour=1 locked=1\n", "vertical 56 from -10 to 1410\n", "horizontal 56 from -10 to 1410\n",
        tags({"A", "B", "C", "D", "E", "F", "G", "H"}, 0, 200, -10, 0) +
            tags({"1", "2", "3", "4", "5", "6", "7", "8"}, -10, 0, 0, 200)},
       {"tag I ", "tag 9 "}},
      {"a prefix before numbers from 1, a node point given",
       "TRLVMESH2D\n> set 1266 P\n> set 1269 1\n> set 1262 3\n> ok\n100,50\n",
       {"vertical 21 from 40 to 1460\n", tags({"P1", "P2", "P3"}, 100, 200, 40, 0)},
       {"tag P4 "}},
      {"letters run on past Z through the character codes", "TRLVMESH2D\n> set 1269 Y\n> set 1262 4\n> ok\n\n",
       {tags({"Y", "Z", "[", "\\"}, 0, 200, -10, 0)}, {}},
      {"one row: no vertical segment, the column tags at both ends still",
       "TRLVMESH2D\n> set 1260 1\n> check 1313\n> set 1262 2\n> ok\n\n",
       {"vertical 0\n", "horizontal 1 from -10 to 210\n", "tag A (0,-10)", "tag A (0,10)", "tag B (200,10)"}, {}},
      {"a grid of 3 rows and 6 columns reaches the overhang beyond its last column",
       "TRLVMESH2D\n> set 1260 3\n> set 1262 6\n> check 1311\n> ok\n\n",
       {"horizontal 15 from -10 to 1010\n", "vertical 12 from -10 to 410\n", "tag 1 (1010,0)", "tag 3 (1010,400)"}, {}},
      {"a zero distance is refused and the dialog stays",
       "TRLVMESH2D\n> set 1261 0\n> ok\n> ok\n> set 1261 100\n> set 1262 2\n> ok\n\n",
       {"[message box (OK): The net wheelbase must be greater than zero]", "horizontal 8 from -10 to 110\n"}, {}},
      {"a grey from the colour dialog reaches the layer",
       "TRLVMESH2D\n> click 1296\n> set 1000 252\n> ok\n> ok\n\n", {"layer TRLV2DMESH$0 colour=252 locked=1\n"}, {}},
      {"a text style missing from the drawing becomes STANDARD", "TRLVMESH2D\n> set 1264 NOSUCHSTYLE\n> ok\n\n",
       {"tag A (0,-10) style=STANDARD\n"}, {"NOSUCHSTYLE\n"}},
      {"the floor elevation of the dialog puts the grid on that floor's layer",
       "TRLVMESH2D\n> set 1263 300\n> set 1262 2\n> set 1260 2\n> ok\n\n", {"layer TRLV2DMESH$300 colour=1 locked=1\n"},
       {"TRLV2DMESH$0"}},
      {"Cancel in the dialog draws nothing", "TRLVMESH2D\n> cancel\n", {"vertical 0\n", "horizontal 0\n"}, {"tag "}},
      {"a cancel at the node point draws nothing", "TRLVMESH2D\n> ok\n*cancel*\n", {"vertical 0\n", "horizontal 0\n"},
       {"tag "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string out = run(c.script);
    const std::string grid = out.substr(out.find("\n--- grid:\n"));
    for (const std::string& text : c.present) {
      // A text that begins with "[message" belongs to the transcript, so it is sought in the whole
      // output; the others must be in the grid listing.
      const std::string& where = text.rfind("[message", 0) == 0 ? out : grid;
      EXPECT_NE(where.find(text), std::string::npos) << text << "\n" << grid;
    }
    // Sought in the grid listing alone, so the same words in the transcript do no harm.
    for (const std::string& text : c.absent) EXPECT_EQ(grid.find(text), std::string::npos) << text << "\n" << grid;
  }
}

TEST_F(MeshCommandScriptTest, OkStoresTheSettingsAndTheNextRunOffersThem) {
  // The second command is cancelled, so it shows the stored values and adds nothing to the
  // drawing.
  const std::string out = run(
      "TRLVMESH2D\n> set 1262 3\n> set 1260 2\n> set 1266 C\n> set 1267 R\n> set 1268 5\n> uncheck 1310\n> check 1311\n"
      "> set 1265 8\n> ok\n\nTRLVMESH2D\n> cancel\n");
  // The last dialog heading in the transcript is that of the second command; searching from there
  // keeps the first dialog's values from satisfying the checks.
  const std::string second = out.substr(out.rfind("[dialog 270 \""));
  for (const char* shown : {"1262 edit \"3\"", "1260 edit \"2\"", "1266 edit \"C\"", "1267 edit \"R\"", "1268 edit \"5\"",
                            "1310 check [ ]", "1311 check [x]", "1265 edit \"8\""})
    EXPECT_NE(second.find(shown), std::string::npos) << shown << "\n" << second;
  // With 3 columns the right end is at 2 * 200 + 10 = 410, and the first row carries prefix R with
  // start value 5.
  EXPECT_NE(out.find("tag R5 (410,0)"), std::string::npos) << out;
}

TEST_F(MeshCommandScriptTest, TagsWithConstantAttributesOnlyEndAsPlainReferences) {
  // A tag definition of the user's whose one attribute is constant: no ATTRIB follows its
  // references, and the grid lines made after them are drawn all the same.
  trlvhost::test::TempFolder user;
  // The file name has to match the definition name mesh_tag.cpp asks for, and $21 is the value in
  // which generateTag puts the label.
  user.write("key_etiMaglia.txt",
               "VAR\n$3 = 13\nEND_VAR\nDRAW\n2DMESH\nCIRCLE\n2DMESH\n(0 0 0) (0 0 1) (5 0 0)\nATTDEF\n2DMESH\n"
               "(0 0 0 201) (\"STANDARD\") (5) (0)\n(0) ($21) (2) (\"LABEL\") (\"Label\")\nEND\n");
  const std::string out = run("TRLVMESH2D\n> ok\n\n", {"--support", user.path()});
  const std::string grid = out.substr(out.find("\n--- grid:\n"));
  // The 16 references are 8 column tags at the bottom and 8 row tags at the left.
  for (const char* shown : {"vertical 56 from -10 to 1410\n", "horizontal 56 from -10 to 1410\n", "references 16\n"})
    EXPECT_NE(grid.find(shown), std::string::npos) << shown << "\n" << grid;
  EXPECT_EQ(grid.find("tag "), std::string::npos) << grid;
}

}  // namespace
}  // namespace trlv::test
