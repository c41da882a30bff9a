// The shipped object library placed as a user places it, through the shell: a copy of its
// definitions in a support folder (answers at the prompts are written back into them), one
// script that places each object, the saved drawing read by ezdxf.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/layers/floor_layer_names.h"
#include "core/layers/layer_catalogue.h"
#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSupport = fs::path(TRLV_SOURCE_DIR) / "support";

// One placed object as placed_objects.py prints it: the INSERT line, its block's entity
// lines and its parameters line.
struct Placed {
  std::string insert;
  std::vector<std::string> entities;
  std::string parameters;
};

std::vector<Placed> readPlaced(const std::string& listing) {
  std::vector<Placed> placed;
  std::istringstream in(listing);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("INSERT ", 0) == 0) {
      placed.push_back({line, {}, ""});
    } else if (!placed.empty() && line.rfind("  parameters ", 0) == 0) {
      placed.back().parameters = line.substr(13);
    } else if (!placed.empty()) {
      placed.back().entities.push_back(line);
    }
  }
  return placed;
}

// The layers of the rows of a catalogue file of the tree's support folder.
std::set<std::string> catalogueLayers(const char* file) {
  std::set<std::string> layers;
  std::ifstream in(kSupport / file);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const trlv::PX_LAYERC row = trlv::readCatalogueRow(line);
    if (!line.empty() && line[0] != '*') layers.insert(row.layer);
  }
  return layers;
}

// The second word of an INSERT or entity line: its layer, by its base name when it is a floor
// layer (the marker layer TRLV_FIXEDP_X begins like one, without the elevation).
std::string layerOf(const std::string& line) {
  std::istringstream words(line);
  std::string type;
  std::string layer;
  words >> type >> layer;
  std::string base = layer;
  if (layer.find('$') != std::string::npos) trlv::layerBaseName(layer, base);
  return base;
}

struct LibraryRun {
  std::string transcript;
  std::vector<Placed> placed;
  std::string lines;  // the model space's LINEs, as the walls' reader prints them
  std::string slabs;  // the slabs, as the coverings' reader prints them
};

LibraryRun runLibrary(const std::string& commands) {
  trlvhost::test::TempFolder library;
  for (const fs::directory_entry& entry : fs::directory_iterator(kSupport)) {
    if (entry.path().extension() == ".txt") {
      fs::copy_file(entry.path(), fs::path(library.path()) / entry.path().filename());
    }
  }
  trlvhost::test::TempFolder out;
  const std::string saved = out.file("library.dxf");
  auto run = trlvhost::test::runShellScript(
      commands, {"--support", library.path(), "--config", out.path(), "--save", saved});
  EXPECT_EQ(run.exitStatus, trlvhost::kExitOk) << run.err << run.out;
  EXPECT_EQ(run.err, "");
  const auto listing = trlvhost::test::runEzdxfScript("objects/tests/placed_objects.py", {saved});
  const auto lines = trlvhost::test::runEzdxfScript("walls/tests/data/wall_lines.py", {saved});
  const auto slabs = trlvhost::test::runEzdxfScript("coverings/tests/data/slab_entities.py", {saved});
  return {run.out, readPlaced(listing.output), lines.output, slabs.output};
}

// The object placed with the definition's name and type, among the placed ones.
const Placed* findPlaced(const std::vector<Placed>& placed, const std::string& name, int type,
                         const std::string& insert) {
  const std::string head = name + " Last insert parameters " + std::to_string(type) + " ";
  for (const Placed& p : placed) {
    if (p.parameters.rfind(head, 0) == 0 && p.insert.rfind(insert, 0) == 0) return &p;
  }
  return nullptr;
}

void expectOnCatalogueLayers(const std::vector<Placed>& placed) {
  for (const char* file : {"LAYERC.DEF", "TCLAYERC.DEF"}) {
    const std::set<std::string> layers = catalogueLayers(file);
    for (const Placed& p : placed) {
      EXPECT_TRUE(layers.count(layerOf(p.insert))) << file << ": " << p.insert;
      EXPECT_FALSE(p.entities.empty()) << p.insert;
      for (const std::string& entity : p.entities) {
        EXPECT_TRUE(layers.count(layerOf(entity))) << file << ": " << p.insert << "\n" << entity;
      }
    }
  }
}

struct Expected {
  const char* name;
  int type;
  const char* insert;  // the start of its INSERT line
  const char* value;   // a parameter pair its data holds, or empty
};

// Each expected object placed, and every placed one on the catalogue layers.
void expectPlaced(const LibraryRun& run, std::initializer_list<Expected> objects) {
  for (const Expected& e : objects) {
    const Placed* p = findPlaced(run.placed, e.name, e.type, e.insert);
    ASSERT_NE(p, nullptr) << e.name << " " << e.insert << "\n" << run.transcript;
    EXPECT_NE((p->parameters + " ").find(std::string(" ") + e.value + " "), std::string::npos)
        << e.name << ": " << p->parameters;
  }
  expectOnCatalogueLayers(run.placed);
}

// The entity line at the index in the block of the first object of the name and type; empty
// when there is none.
std::string blockLine(const LibraryRun& run, const std::string& name, int type,
                      std::size_t index) {
  const Placed* p = findPlaced(run.placed, name, type, "INSERT");
  return p != nullptr && index < p->entities.size() ? p->entities[index] : "";
}

// Free objects at a point with Enter at the rotation, the table header with its rotation
// jig, the point where it belongs, progressive labels counting on, a socket placed freely,
// and the stair object with a handrail on its side and one on its top corner.
const char* const kFreeObjects =
    "(trlvsetvar \"DLGOGGETTO\" 0)\n"
    "TRLVOBJECT\nSYMBOL_NORTH\n0,0\n\n"
    "TRLVOBJECT\nDESK\n200,0\n\n"
    "TRLVOBJECT\nCABINET\n400,0\n\n"
    "TRLVOBJECT\nLIGHT_CEILING\n500,0\n\n"
    "TRLVOBJECT\nSOCKET\n\n600,0\n\n"
    "TRLVOBJECT\nSEPARATOR\n0,400\n\n"
    "TRLVOBJECT\nOPENINGS_TABLE\n0,500\n\n"
    "TRLVOBJECT\nPOINT_REF\n"
    "TRLVOBJECT\nPROGRESSIVE_NUMBER\n\n\n\n0,600\n50,600\n\n"
    "TRLVOBJECT\nPROGRESSIVE_LETTER\n\n.\n\n100,600\n\n"
    "TRLVOBJECT\nSYMBOL_SECTION\n"
    "TRLVOBJECT\nLABEL_ROOM\n"
    "TRLVOBJECT\nSTAIR_STRAIGHT\n1000,0\n\n"
    "TRLVOBJECT\nHANDRAIL_SIDE\n1000,200\n"
    "TRLVOBJECT\nHANDRAIL_CORNER\n1050,448\n";

TEST(LibraryScript, EachFreeObjectIsPlacedWithItsDataOnTheCatalogueLayers) {
  const LibraryRun run = runLibrary(kFreeObjects);
  expectPlaced(run, {
                        {"SYMBOL_NORTH", 10, "INSERT 2DSYMBOLS (0,0,0) rotation 0", "40 100"},
                        {"DESK", 40, "INSERT TRLV2DFURNITURE$0 (200,0,0)", "43 OAK"},
                        {"CABINET", 41, "INSERT TRLV2DFURNITURE$0 (400,0,0)", "14 CB1"},
                        {"LIGHT_CEILING", 49, "INSERT TRLV2DLIGHTS$0 (500,0,0)", "42 1"},
                        {"SOCKET", 46, "INSERT TRLV2DACCESSORIES$0 (600,0,0)", "41 30"},
                        {"SEPARATOR", 24, "INSERT 2DTABLES (0,400,0)", "40 200"},
                        {"OPENINGS_TABLE", 22, "INSERT 2DTABLES (0,500,0)", "79 WINDOWS"},
                        {"POINT_REF", 25, "INSERT 2DPOINTS (0,0,0)", "40 10"},
                        {"PROGRESSIVE_NUMBER", 26, "INSERT 2DLABELS (0,600,0)", "11034 1"},
                        {"PROGRESSIVE_NUMBER", 26, "INSERT 2DLABELS (50,600,0)", "11034 2"},
                        {"PROGRESSIVE_LETTER", 26, "INSERT 2DLABELS (100,600,0)", "11034 b"},
                        {"STAIR_STRAIGHT", 14, "INSERT TRLV2DSTAIRS$0 (1000,0,0)", "31 17"},
                        // The side record's foot and direction; the corner record's top corner,
                        // along the top edge.
                        {"HANDRAIL_SIDE", 20, "INSERT TRLV3DSTAIRS_HR$0 (1000,0,0) rotation 90", "40 90"},
                        {"HANDRAIL_CORNER", 27, "INSERT TRLV3DSTAIRS_HR$0 (1100,448,0) rotation 180",
                         "40 90"},
                    });
  // The block-only symbol and the label leave their blocks to their callers.
  EXPECT_EQ(run.placed.size(), 14u);
  EXPECT_EQ(run.transcript.find("Syntax error"), std::string::npos) << run.transcript;
}

TEST(LibraryScript, TheSideHandrailRisesWithTheStairFromItsStartHeight) {
  const LibraryRun run = runLibrary(kFreeObjects);
  // The flight: 16 treads of 28 rising 300; the rail 90 above it, posts at both ends.
  EXPECT_EQ(blockLine(run, "HANDRAIL_SIDE", 20, 0), "  LINE 3DSTAIRS_HR (0,0,90) (448,0,390)");
  EXPECT_EQ(blockLine(run, "HANDRAIL_SIDE", 20, 3), "  LINE 3DSTAIRS_HR (448,0,300) (448,0,390)");
  // The top edge, as wide as the stair, at the top of the flight.
  EXPECT_EQ(blockLine(run, "HANDRAIL_CORNER", 27, 0), "  LINE 3DSTAIRS_HR (0,0,390) (100,0,390)");
}

// Openings placed on a wall drawn with TRLVWALLD (the wall from 0 to 600 along x, 30 thick),
// picked on either side, and a pillar on the wall's axis.
constexpr const char* kWallWithOpenings =
    "TRLVWALLD\n0,0\n600,0\n\n"
    "TRLVOBJECT\nWINDOW\n200,-15\n250,-15\n\n"
    "TRLVOBJECT\nDOOR\n400,15\n450,15\n\n"
    "TRLVOBJECT\nPILLAR\n100,0\n\n";
// Its wall lines, cut at the window (250 to 370), at the door (450 to 530) and at the pillar
// (85 to 115).
constexpr const char* kCutWallLines =
    "TRLV2DWALLS$0 (370,-15,0) (450,-15,0) 256 Generic wall -\n"
    "TRLV2DWALLS$0 (530,-15,0) (600,-15,0) 256 Generic wall -\n"
    "TRLV2DWALLS$0 (370,15,0) (450,15,0) 256 Generic wall -\n"
    "TRLV2DWALLS$0 (530,15,0) (600,15,0) 256 Generic wall -\n"
    "TRLV2DWALLS$0 (0,15,0) (85,15,0) 256 Generic wall -\n"
    "TRLV2DWALLS$0 (115,15,0) (250,15,0) 256 Generic wall -\n"
    "TRLV2DWALLS$0 (0,-15,0) (85,-15,0) 256 Generic wall -\n"
    "TRLV2DWALLS$0 (115,-15,0) (250,-15,0) 256 Generic wall -\n";

TEST(LibraryScript, OpeningsAndAPillarCutTheWallTheyArePlacedIn) {
  const LibraryRun run = runLibrary(kWallWithOpenings);
  expectPlaced(run, {
                        {"WINDOW", 11, "INSERT TRLV2DWINDOWS_W$0 (250,-15,0) rotation 0", "1 30"},
                        {"DOOR", 11, "INSERT TRLV2DDOORS$0 (530,15,0) rotation 180", "1 30"},
                        {"PILLAR", 17, "INSERT TRLV2DPILLARS$0 (100,0,0)", "40 30"},
                    });
  // The window's jambs span the measured wall thickness.
  EXPECT_EQ(blockLine(run, "WINDOW", 11, 1), "  LINE 2DWINDOWS_W (120,0,0) (120,30,0)");
  EXPECT_EQ(run.lines, kCutWallLines);
}

// One ERASE of the three (the wall is healed at its end), then U: the objects and the cut
// wall lines come back as they were.
TEST(LibraryScript, UndoOfAnEraseGivesBackTheObjectsAndTheWallTheyCut) {
  const LibraryRun erased = runLibrary(std::string(kWallWithOpenings) + "ERASE\n250,0\n450,0\n85,0\n\n");
  EXPECT_EQ(erased.lines,
            "TRLV2DWALLS$0 (0,15,0) (600,15,0) 256 Generic wall -\n"
            "TRLV2DWALLS$0 (0,-15,0) (600,-15,0) 256 Generic wall -\n");
  const LibraryRun undone = runLibrary(std::string(kWallWithOpenings) + "ERASE\n250,0\n450,0\n85,0\n\nU\n");
  EXPECT_EQ(undone.lines, kCutWallLines);
  EXPECT_EQ(undone.placed.size(), 3u) << undone.transcript;
}

// A curved wall about 200,0 (its inside arc of radius 85) with a window, another with the
// cladding of its whole face, a wall corner with the corner window, and a floor slab with a
// skylight and a plinth.
const char* const kHostedObjects =
    "TRLVWALLD\n0,0\n100,0\nArc\nAngle\n200,0\n90\n\n"
    "TRLVOBJECT\nWINDOW_CURVED\n139.896,-60.104\n135,-70\n\n"
    "TRLVWALLD\n0,-1000\n100,-1000\nArc\nAngle\n200,-1000\n90\n\n"
    "TRLVOBJECT\nFACE_CURVED\n139.896,-1060.104\n"
    "TRLVWALLD\n0,500\n400,500\n400,800\n\n"
    "TRLVOBJECT\nWINDOW_CORNER\n350,485\n\n"
    "TRLVFSLAB\n> click 4\n2000,0\n2600,0\n2600,400\n2000,400\n\n\n"
    "TRLVOBJECT\nSKYLIGHT\n2300,0\n2200,100\n\n\n"
    "TRLVOBJECT\nPLINTH\n2600,200\n2400,250\n\n";

TEST(LibraryScript, CurvedAndCornerWindowsAndSlabObjectsFitTheirHosts) {
  const LibraryRun run = runLibrary(kHostedObjects);
  expectPlaced(run, {
                        // At the arc's centre, turned to the picked angle; radius measured.
                        {"WINDOW_CURVED", 12, "INSERT TRLV2DWINDOWS_W$0 (200,0,0) rotation 227.121",
                         "1 30"},
                        {"FACE_CURVED", 16, "INSERT TRLV2DCONTOUR$0 (200,-1000,0) rotation 228.747",
                         "40 3"},
                        // At the outer corner, across to the inner one.
                        {"WINDOW_CORNER", 18, "INSERT TRLV2DWINDOWS_W$0 (415,485,0) rotation 135",
                         "1 42.4264"},
                        {"SKYLIGHT", 48, "INSERT TRLV2DSLABOBJ$0 (2200,100,0)", "31 0"},
                        {"PLINTH", 47, "INSERT TRLV2DSLABOBJ$0 (2400,250,0)", "40 60"},
                    });
  // The jambs of the curved window run from the inside arc to the outside one.
  EXPECT_EQ(blockLine(run, "WINDOW_CURVED", 12, 0),
            "  LINE 2DWINDOWS_W (68.7386,-50,0) (92.9993,-67.6471,0)");
  // Each jamb of the corner window joins the points 80 along the outer and the inner line of
  // its wall: (415,565) to (385,595) on the second wall, (335,485) to (305,515) on the first.
  EXPECT_EQ(blockLine(run, "WINDOW_CORNER", 18, 0),
            "  LINE 2DWINDOWS_W (56.5685,-56.5685,0) (98.9949,-56.5685,0)");
  EXPECT_EQ(blockLine(run, "WINDOW_CORNER", 18, 1),
            "  LINE 2DWINDOWS_W (56.5685,56.5685,0) (98.9949,56.5685,0)");
  // The skylight's hole in the slab; the plinth cuts none.
  EXPECT_NE(run.slabs.find("  contour: (2200,100,275)1 (2280,100,275)1 (2280,220,275)1 "
                              "(2200,220,275)1\n"),
            std::string::npos)
      << run.slabs;
  EXPECT_EQ(run.slabs.find("(2400,250"), std::string::npos) << run.slabs;
}

// The same rectangle of walls on floors 0 and 300 (30 thick, centred: the inner face of the
// wall along x at y 15); a window picked at 100,15 with either floor current goes into the
// wall of the current floor and cuts only that floor's lines.
TEST(LibraryScript, AnOpeningOverTheWallsOfAnotherFloorGoesIntoTheCurrentFloorsWall) {
  constexpr const char* kRectangle = "TRLVWALLD\n0,0\n800,0\n800,600\n0,600\nClose\n";
  struct Case {
    const char* floor;
    const char* insert;
    const char* cut;    // the inner face at y 15, cut at the window
    const char* whole;  // the same face on the other floor
  };
  const Case cases[] = {
      {"0", "INSERT TRLV2DWINDOWS_W$0 (335,15,0)", "TRLV2DWALLS$0 (15,15,0) (215,15,0)",
       "TRLV2DWALLS$300 (15,15,300) (785,15,300)"},
      {"300", "INSERT TRLV2DWINDOWS_W$300 (335,15,300)", "TRLV2DWALLS$300 (15,15,300) (215,15,300)",
       "TRLV2DWALLS$0 (15,15,0) (785,15,0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("floor ") + c.floor);
    const LibraryRun run = runLibrary(std::string(kRectangle) + "TRLVSETVAR\nSQPAV\n300\n" + kRectangle +
                                      "TRLVSETVAR\nSQPAV\n" + c.floor + "\nTRLVOBJECT\nWINDOW\n100,15\n200\n\n");
    expectPlaced(run, {{"WINDOW", 11, c.insert, "1 30"}});
    EXPECT_NE(run.lines.find(c.cut), std::string::npos) << run.lines;
    EXPECT_NE(run.lines.find(c.whole), std::string::npos) << run.lines;
  }
}

// A window in a wall 0,0 600,0 whose side at y -15 is erased; MODIFY of the window, accepted
// where it was, cannot find the wall again: it says so and leaves the drawing as it was.
TEST(LibraryScript, AModifyThatLosesTheWallLeavesTheDrawingAsItWas) {
  const LibraryRun run = runLibrary(
      "TRLVWALLD\n0,0\n600,0\n\nTRLVOBJECT\nWINDOW\n100,15\n200\n\n"
      "ERASE\n100,-15\n500,-15\n\n"
      "TRLVMODIFY\n200,0\n\n\n");
  EXPECT_NE(run.transcript.find("\nI can't find anymore the wall lines"), std::string::npos) << run.transcript;
  EXPECT_EQ(run.lines,
            "TRLV2DWALLS$0 (0,15,0) (200,15,0) 256 Generic wall -\n"
            "TRLV2DWALLS$0 (320,15,0) (600,15,0) 256 Generic wall -\n");
  expectPlaced(run, {{"WINDOW", 11, "INSERT TRLV2DWINDOWS_W$0 (320,15,0)", "1 30"}});
  EXPECT_EQ(run.placed.size(), 1u);
}

// The dialog rows of MODIFY, in the order the definitions number them from 0, with the free
// objects' own parameters among them; a parameter set chosen there gives all its values.
TEST(LibraryScript, ModifyShowsEachObjectsOwnParametersInOrderAndAppliesTheChosenSet) {
  const LibraryRun run = runLibrary(
      "(trlvsetvar \"DLGOGGETTO\" 0)\n"
      "TRLVOBJECT\nDESK\n200,0\n\nTRLVMODIFY\n200,0\n> ok\n\n"
      "TRLVOBJECT\nCABINET\n400,0\n\nTRLVMODIFY\n400,0\n> select 1025 2\n> ok\n\n"
      "TRLVOBJECT\nLIGHT_CEILING\n500,0\n\nTRLVMODIFY\n520,0\n> ok\n\n"
      "TRLVWALLD\n0,-300\n600,-300\n\nTRLVOBJECT\nWINDOW\n100,-285\n200\n\nTRLVMODIFY\n200,-300\n> ok\n\n");
  struct Rows {
    const char* object;
    std::vector<const char*> descriptions;  // the rows' first column, from the top
  };
  const Rows shown[] = {
      {"DESK", {"Finish:", "Width:", "Depth:", "Height:"}},
      {"CABINET", {"Code:", "Schedule class:", "Finish:", "Width:", "Depth:", "Height:"}},
      {"LIGHT_CEILING", {"Light kind:", "Diameter:", "Height:"}},
      {"WINDOW", {"Width:", "Height:", "Sill height:", "Frame set back from the outside face:", "Frame depth:"}},
  };
  for (const Rows& r : shown) {
    SCOPED_TRACE(r.object);
    const std::size_t at = run.transcript.find(std::string("[dialog 150 \"Modify object:") + r.object + "\"]");
    ASSERT_NE(at, std::string::npos) << run.transcript;
    const std::string dialog = run.transcript.substr(at, run.transcript.find("[dialog 150 ended", at) - at);
    for (std::size_t i = 0; i < r.descriptions.size(); ++i) {
      const std::string row = "  " + std::to_string(101 + i) + " edit \"" + r.descriptions[i] + "\" (read-only)\n";
      EXPECT_NE(dialog.find(row), std::string::npos) << row << dialog;
    }
  }
  expectPlaced(run, {{"DESK", 40, "INSERT TRLV2DFURNITURE$0 (200,0,0)", "44 140"},
                     {"LIGHT_CEILING", 49, "INSERT TRLV2DLIGHTS$0 (500,0,0)", "42 1"}});
  const Placed* cabinet = nullptr;
  for (const Placed& p : run.placed) {
    if (p.parameters.rfind("CABINET WIDE 41 ", 0) == 0) cabinet = &p;
  }
  ASSERT_NE(cabinet, nullptr) << run.transcript;
  for (const char* value : {" 43 WALNUT ", " 40 180 ", " 14 CB2 "}) {
    EXPECT_NE((cabinet->parameters + " ").find(value), std::string::npos) << cabinet->parameters;
  }
}

// The stair's plan: a line at the edge of each of its 16 treads but the last (28 deep).
TEST(LibraryScript, TheStraightStairShowsEveryTreadInPlan) {
  const LibraryRun run = runLibrary("TRLVOBJECT\nSTAIR_STRAIGHT\n1000,0\n\n");
  const Placed* stair = findPlaced(run.placed, "STAIR_STRAIGHT", 14, "INSERT");
  ASSERT_NE(stair, nullptr) << run.transcript;
  std::vector<std::string> treads;
  for (const std::string& e : stair->entities) {
    if (e.rfind("  LINE 2DSTAIRS ", 0) == 0) treads.push_back(e);
  }
  ASSERT_EQ(treads.size(), 15u);
  for (std::size_t k = 0; k < treads.size(); ++k) {
    const std::string y = std::to_string(28 * (k + 1));
    EXPECT_EQ(treads[k], "  LINE 2DSTAIRS (0," + y + ",0) (100," + y + ",0)");
  }
}

}  // namespace
