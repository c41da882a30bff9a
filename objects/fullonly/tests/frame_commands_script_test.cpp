// The three commands of the user-defined openings run through the shell as a user would: an
// elevation drawn with a polyline and a line, its two regions labelled and one label edited,
// the definition written into USERLIB of the configuration folder with its preview, and the
// written file used like any definition: its parameter sets opened and the opening inserted
// into a wall. The refusals of the commands and of "Definition of openings" are checked in
// the transcript, and nothing is written into the tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace trlvtest {
namespace {

namespace fs = std::filesystem;
using trlvhost::test::TempFolder;

// A hole 120 wide and 210 high at the origin, divided by a transom at 100.
constexpr const char* kElevation =
    "PLINE\n0,0\n120,0\n120,210\n0,210\nC\n"
    "LINE\n0,100\n120,100\n\n";

// The lower region glazed, the upper one a panel; labels with their texts above the points.
constexpr const char* kLabels =
    "TRLVFRAMEL\n> set 1258 3DWINDOWS_G\n> set 1030 2\n> set 1249 5\n> ok\n"
    "60,50\n60,60\n60,150\n60,160\n\n";

struct ScriptRun {
  std::string transcript;
  int exitStatus = -1;
};

class FrameCommandsScript : public ::testing::Test {
 protected:
  ScriptRun run(const std::string& script) {
    const auto result = trlvhost::test::runShellScript(script, {"--config", config.path(), "--save", saved});
    return {result.out, result.exitStatus};
  }
  std::string userLib(const std::string& name) const { return config.path() + "/support/USERLIB/" + name; }

  TempFolder config;
  TempFolder out;
  const std::string saved = out.file("opening.dxf");
};

void expectContains(const std::string& text, const std::string& part) {
  EXPECT_NE(text.find(part), std::string::npos) << part << "\n--- in:\n" << text;
}

// What ezdxf reads of every frame component label of the saved drawing: its point, its data
// and the texts of its block.
constexpr const char* kLabelReader = R"(
doc = ezdxf.readfile(sys.argv[1])
for ref in doc.modelspace().query("INSERT"):
    if not ref.has_xdata("TRLV7$_$INFOETINFISSI-"):
        continue
    values = []
    for tag in ref.get_xdata("TRLV7$_$INFOETINFISSI-"):
        v = tag.value
        values.append("%d:%s" % (tag.code, ",".join("%g" % c for c in v) if isinstance(v, tuple) or hasattr(v, "x") else ("%g" % v if isinstance(v, float) else v)))
    texts = [e.dxf.text for e in doc.blocks[ref.dxf.name] if e.dxftype() == "TEXT"]
    print("label (%g,%g) layer %s %s texts %s" % (ref.dxf.insert.x, ref.dxf.insert.y, ref.dxf.layer, " ".join(values), "|".join(texts)))
)";

TEST_F(FrameCommandsScript, AnElevationIsLabelledAndWrittenAsAnOpeningDefinition) {
  const ScriptRun r = run(std::string(kElevation) + kLabels +
                    "TRLVEFRAMEL\n60,160\n> set 1258 3DWINDOWS\n> ok\n70,170\n"
                    "TRLVFRAMEDEF\n> set 1001 MYWINDOW\n> set 1255 windows\n> ok\n120,50\n\n");
  ASSERT_EQ(r.exitStatus, trlvhost::kExitOk) << r.transcript;
  expectContains(r.transcript,
                 "Specify the internal point of the frame definition:60,50\n"
                 "Specify the insertion point of the text label:60,60\n"
                 "Specify the internal point of the frame definition, Enter to exit:60,150\n"
                 "Specify the insertion point of the text label:60,160\n"
                 "Specify the internal point of the frame definition, Enter to exit:\n");
  expectContains(r.transcript, "Select a label of frame definition:60,160\n[dialog 267");
  expectContains(r.transcript, "Specify the new insertion point or Enter to use the current position:70,170\n");
  expectContains(r.transcript,
                 "Select a circle or polyline of the hole inside the wall or Enter if without holes:120,50\n"
                 "Select a circle or polyline of the outside hole or Enter if the same as inside hole:\n");

  // The edited label keeps its point and takes its new layer and text point.
  const auto labels = trlvhost::test::runEzdxf(kLabelReader, {saved});
  ASSERT_EQ(labels.status, 0) << labels.output;
  expectContains(labels.output,
                 "label (60,50) layer 0 1000:3DWINDOWS_G 1040:2 1040:5 "
                 "1070:1 1010:60,60,0 texts 3DWINDOWS_G|2|5\n");
  expectContains(labels.output,
                 "label (60,150) layer 0 1000:3DWINDOWS 1040:2 1040:5 "
                 "1070:1 1010:70,170,0 texts 3DWINDOWS|2|5\n");
  EXPECT_EQ(labels.output.find("1010:60,160,0"), std::string::npos) << "the old label stays\n" << labels.output;

  const std::string text = trlvhost::test::readFile(userLib("MYWINDOW.txt"));
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.rfind("DRAW\nwindows\nPFACE\n3DOPENINGS_W\n8 4\n", 0), 0u) << text;
  for (const char* part : {"PFACE\n3DWINDOWS_G\n8 4\n", "PFACE\n3DWINDOWS\n8 4\n", "#38 = 120.000000\n",
                           "#37 = 210.000000\n", "$11098 =\"Prefix of window code:\"s\"W\"\n",
                           "@\"_modinfissiDis.inc\"\nEND\n", "@\"_modinfissiVar.inc\"\nEND_VAR\n"})
    expectContains(text, part);
  // The preview is a copy of the shipped one.
  EXPECT_EQ(trlvhost::test::readFile(userLib("MYWINDOW.bmp")),
            trlvhost::test::readFile(std::string(TRLV_TEST_DATA_DIR) + "/../../../../support/USERLIB/DEFAULTUSERLIB.bmp"));
}

// The written file is a definition like the others: its parameter sets open without a word of
// error, and the opening goes into a wall with the faces of its reveal, its components and the
// shared plan line of the include file.
TEST_F(FrameCommandsScript, TheWrittenDefinitionIsUsedLikeAnyOther) {
  const std::string definition = userLib("MYWINDOW");
  const ScriptRun r = run(std::string(kElevation) + kLabels +
                    "TRLVFRAMEDEF\n> set 1001 MYWINDOW\n> uncheck 1256\n> ok\n120,50\n\n"
                    "TRLVTIPOF\n" + definition + "\n> cancel\n"
                    "TRLVWALLD\n0,1000\n800,1000\n\n"
                    "TRLVOBJECT\n" + definition + "\n400,985\n100\n\n");
  ASSERT_EQ(r.exitStatus, trlvhost::kExitOk) << r.transcript;
  expectContains(r.transcript, "[dialog 197 \"Objects Parameters Set\"]");
  expectContains(r.transcript, "| Wall thickness: | 30 |");
  EXPECT_EQ(r.transcript.find("rror"), std::string::npos) << r.transcript;
  const auto blocks = trlvhost::test::runEzdxf(R"(
from collections import Counter
doc = ezdxf.readfile(sys.argv[1])
for ref in doc.modelspace().query("INSERT"):
    if ref.has_xdata("TRLV7$_$INFOETINFISSI-"):
        continue
    counts = Counter((e.dxftype(), e.dxf.layer) for e in doc.blocks[ref.dxf.name])
    print(" ".join("%s/%s:%d" % (t, l, n) for (t, l), n in sorted(counts.items()) if not l.startswith("TRLV_")))
)",
                                               {saved});
  ASSERT_EQ(blocks.status, 0) << blocks.output;
  // The reveal without its bottom face (3); for each of the two glazed components its sides
  // (4) and its two triangles at each of two depths (4); the jamb lines and the include
  // file's line.
  EXPECT_EQ(blocks.output,
            "3DFACE/3DOPENINGS_W:3 3DFACE/3DWINDOWS_G:16 LINE/2DWINDOWS_S:1 LINE/2DWINDOWS_W:2\n");
}

// An existing preview is the user's: it is kept. A name that would leave USERLIB, a kind that
// is no name, a name with the extension and an existing file each keep the dialog open with
// their message; Save stores the values.
TEST_F(FrameCommandsScript, DefinitionOfOpeningsRefusesWhatItCannotSave) {
  fs::create_directories(userLib(""));
  { std::ofstream(userLib("MINE.bmp")) << "mine"; }
  { std::ofstream(userLib("MINE.txt")) << "old"; }
  const ScriptRun r = run(std::string(kElevation) + kLabels +
                    "TRLVFRAMEDEF\n"
                    "> set 1255 BAD<KIND\n> ok\n> ok\n"
                    "> set 1255 DOORS\n> set 1001 mine.Txt\n> ok\n> ok\n"
                    "> set 1001 ../MINE\n> ok\n> ok\n"
                    "> set 1001 sub\\MINE\n> ok\n> ok\n"
                    "> set 1001 C:MINE\n> ok\n> ok\n"
                    "> set 1001 MINE\n> ok\n> no\n"
                    "> ok\n> yes\n120,50\n\n"
                    "(trlvgetvar \"SETINFI_NOMEFILE\")\n(trlvgetvar \"SETINFI_NOMEBLOCCO\")\n");
  ASSERT_EQ(r.exitStatus, trlvhost::kExitOk) << r.transcript;
  const std::string leaves =
      "[message box (OK): The file name must not hold a folder, a drive or \"..\": the file is saved in USERLIB]\n";
  expectContains(r.transcript, "> set 1255 BAD<KIND\n> ok\n[message box (OK): The kind of opening have invalid value]\n");
  expectContains(r.transcript,
                 "> set 1001 mine.Txt\n> ok\n[message box (OK): Don't append the file extension (.TXT) to the name]\n");
  expectContains(r.transcript, "> set 1001 ../MINE\n> ok\n" + leaves);
  expectContains(r.transcript, "> set 1001 sub\\MINE\n> ok\n" + leaves);
  expectContains(r.transcript, "> set 1001 C:MINE\n> ok\n" + leaves);
  expectContains(r.transcript,
                 "> set 1001 MINE\n> ok\n[message box (Yes/No): File already exist, are you sure to overwrite it?]\n"
                 "> no\n[message box: No]\n> ok\n");
  expectContains(r.transcript, "[dialog 269 ended: OK]\n");
  expectContains(r.transcript, "\"MINE\"\n");
  expectContains(r.transcript, "\"DOORS\"\n");
  EXPECT_EQ(trlvhost::test::readFile(userLib("MINE.txt")).rfind("DRAW\nDOORS\n", 0), 0u);
  EXPECT_EQ(trlvhost::test::readFile(userLib("MINE.bmp")), "mine");
  EXPECT_FALSE(fs::exists(config.path() + "/support/MINE.txt"));
}

// "Frame component" keeps what it was given in the drawing variables, and the next label starts
// from them; a typed layer name is kept to its first 259 characters, a layer not listed shown
// typed in the box.
TEST_F(FrameCommandsScript, FrameComponentKeepsItsChoicesForTheNextLabel) {
  const std::string typed(300, 'L');
  const std::string kept(259, 'L');
  const ScriptRun r = run(std::string(kElevation) + "TRLVFRAMEL\n> set 1258 " + typed +
                          "\n> set 1030 7.25\n> set 1249 1.5\n> uncheck 1250\n> uncheck 1348\n> ok\n"
                          "60,50\n60,60\n\n"
                          "(trlvgetvar \"SETINFI_LAYLET\")\n(trlvgetvar \"SETINFI_SPESS\")\n"
                          "(trlvgetvar \"SETINFI_DISTF\")\n(trlvgetvar \"SETINFI_VISDIS\")\n"
                          "(trlvgetvar \"SETINFI_AREAPOLIG\")\nTRLVFRAMEL\n> cancel\n");
  ASSERT_EQ(r.exitStatus, trlvhost::kExitOk) << r.transcript;
  expectContains(r.transcript, "(trlvgetvar \"SETINFI_LAYLET\")\n\"" + kept + "\"\n");
  expectContains(r.transcript,
                 "(trlvgetvar \"SETINFI_SPESS\")\n7.25\nCommand: (trlvgetvar \"SETINFI_DISTF\")\n1.5\n"
                 "Command: (trlvgetvar \"SETINFI_VISDIS\")\n0\nCommand: (trlvgetvar \"SETINFI_AREAPOLIG\")\n0\n");
  expectContains(r.transcript, "  1258 combo \"" + kept + "\" (7 rows)\n      0 \"3DDOORS\"\n");
  expectContains(r.transcript, "  1030 edit \"7.25\"\n  -1 text \"Distance:\"\n  1249 edit \"1.5\"\n"
                               "  1250 check [ ] \"Display thickness and distance\"\n"
                               "  1348 check [ ] \"Display the component area\"\n");
  const auto labels = trlvhost::test::runEzdxf(kLabelReader, {saved});
  expectContains(labels.output, "1000:" + kept + " 1040:7.25 1040:1.5 1070:0 1010:60,60,0 texts " + kept + "\n");
}

struct OutlineCase {
  const char* name;
  std::string drawing;  // after the elevation
  std::string picks;    // the answers to the two hole prompts
  std::vector<std::string> parts;
  std::vector<std::string> absent;
  int fewestCutPoints;  // of CUT3DI
};

// The inside outline from a picked polyline or circle; the outside one the same unless a
// second entity is picked, and then no reveal joins the two faces.
TEST_F(FrameCommandsScript, TheHoleOutlinesComeFromThePickedEntities) {
  const OutlineCase cases[] = {
      // The chords of the plot scale's longest chord stay inside the circle of radius 50.
      {"a circle inside, the same outside", "CIRCLE\n300,100\n50\n", "350,100\n\n",
       {"#38 = 99.", "PFACE\n3DOPENINGS_W\n", " = 350.000000\n"}, {}, 16},
      {"a polyline inside, a larger one outside", "PLINE\n-5,-5\n125,-5\n125,215\n-5,215\nC\n",
       "120,50\n125,50\n",
       {"#38 = 130.000000\n#36 = -5.000000\n#37 = 220.000000\n", "CUT3DE\n4\n+($1500 $3000 $2500)\n",
        "#1500 = 125.000000\n"},
       {"3DOPENINGS_W"}, 4},
  };
  for (const OutlineCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const auto result = trlvhost::test::runShellScript(
        std::string(kElevation) + c.drawing + "TRLVFRAMEDEF\n> set 1001 HOLE\n> ok\n" + c.picks, {"--config", folder.path()});
    ASSERT_EQ(result.exitStatus, trlvhost::kExitOk) << result.out;
    const std::string text = trlvhost::test::readFile(folder.path() + "/support/USERLIB/HOLE.txt");
    for (const std::string& part : c.parts) expectContains(text, part);
    for (const std::string& part : c.absent) EXPECT_EQ(text.find(part), std::string::npos) << part << "\n" << text;
    const std::size_t cut = text.find("CUT3DI\n");
    ASSERT_NE(cut, std::string::npos) << text;
    EXPECT_GE(std::stoi(text.substr(cut + 7)), c.fewestCutPoints);
  }
}

struct RefusalCase {
  const char* name;
  std::string script;
  std::string shown;
};

TEST_F(FrameCommandsScript, TheCommandsRefuseWhatTheyCannotUse) {
  const RefusalCase cases[] = {
      // Openings without a hole are not made: the writer takes every size from the hole.
      {"Enter at the first hole prompt", "TRLVFRAMEDEF\n> ok\n\n",
       "Enter if without holes:\nSelected object is invalid"},
      {"a line picked for the hole, then nothing", "TRLVFRAMEDEF\n> ok\n60,100\n500,500\n\n",
       "Enter if without holes:60,100\nSelect a circle or polyline\n"
       "Select a circle or polyline of the hole inside the wall or Enter if without holes:500,500\n"
       "Select a circle or polyline\nSelect a circle or polyline of the hole inside the wall or Enter if "
       "without holes:\nSelected object is invalid\n"},
      {"a line picked as a label, then cancel", "TRLVEFRAMEL\n60,100\n*cancel*\n",
       "Select a label of frame definition:60,100\nSelected object is not a label of frame definition\n"
       "Select a label of frame definition:*Cancel*\n"},
      // A folder in the way of the file.
      {"a file that cannot be written", "TRLVFRAMEDEF\n> set 1001 BLOCKED\n> ok\n> yes\n120,50\n\n",
       "The file " + userLib("BLOCKED.txt") + " cannot be opened"},
      {"no USERLIB folder can be made", "TRLVFRAMEDEF\n> set 1001 NAME\n> ok\n> cancel\n",
       "The USERLIB directory is missing and cannot be created"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const bool blocked = std::string(c.name) == "a file that cannot be written";
    const bool noUserLib = std::string(c.name) == "no USERLIB folder can be made";
    if (blocked) fs::create_directories(folder.path() + "/support/USERLIB/BLOCKED.txt");
    if (noUserLib) folder.write("support", "a file where the folder would be");
    std::string shown = trlvhost::test::replaceAll(c.shown, config.path(), folder.path());
    const auto result = trlvhost::test::runShellScript(std::string(kElevation) + c.script, {"--config", folder.path()});
    expectContains(result.out + result.err, shown);
  }
}

}  // namespace
}  // namespace trlvtest
