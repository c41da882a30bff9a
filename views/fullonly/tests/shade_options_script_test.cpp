// SHADEOPTIONS through the shell: what the dialog shows of the drawing, what OK writes to the
// saved drawing (read back by ezdxf, data/shade_settings.py) and Cancel does not, and the
// shaded view that follows drawn with the light, pattern and layers chosen.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "rx/exit_status.h"
#include "testing/dxf_audit.h"
#include "testing/host_fixture.h"

namespace {

using trlvhost::test::TempFolder;

struct ShadeRun {
  int status = 0;
  std::string transcript;
  std::map<std::string, std::string> settings;  // variable name (or EXCLUDED) -> value
  std::vector<std::string> hatches;             // the view's hatches, as view_entities.py writes them
};

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Runs the script in a new drawing and reads the saved drawing's settings and view hatches.
ShadeRun runShade(const std::string& script) {
  TempFolder folder;
  const std::string saved = folder.file("shade.dxf");
  const auto run = trlvhost::test::runShellScript(script, {"--config", folder.file("config"), "--save", saved});
  ShadeRun out{run.exitStatus, run.out, {}, {}};
  if (run.exitStatus != trlvhost::kExitOk) return out;
  const auto settings = trlvhost::test::runEzdxfScript("views/fullonly/tests/data/shade_settings.py", {saved});
  EXPECT_EQ(settings.status, 0) << settings.output;
  for (const std::string& line : lines(settings.output)) {
    const std::size_t cut = line.find_first_of(" |");
    out.settings[line.substr(0, cut)] = cut == std::string::npos ? "" : line.substr(cut);
  }
  const auto entities = trlvhost::test::runEzdxfScript("views/tests/data/view_entities.py", {saved});
  EXPECT_EQ(entities.status, 0) << entities.output;
  for (const std::string& line : lines(entities.output))
    if (line.rfind("IN HATCH", 0) == 0) out.hatches.push_back(line);
  return out;
}

ShadeRun runShadeOk(const std::string& script) {
  ShadeRun run = runShade(script);
  EXPECT_EQ(run.status, trlvhost::kExitOk) << run.transcript;
  return run;
}

std::array<double, 3> light(const ShadeRun& run) {
  std::array<double, 3> v{NAN, NAN, NAN};
  std::istringstream(run.settings.at("SETOMBRE_DIRLUCE")) >> v[0] >> v[1] >> v[2];
  return v;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The controls of the dialog as it last opened.
std::string lastOpened(const ShadeRun& run) { return run.transcript.substr(run.transcript.rfind("[dialog 288 \"")); }

constexpr const char* kDefaultExcluded = "|3dwindows_s*|3drailing_*|3dbalconies_*|3d*_ha*";

TEST(ShadeOptions, TheDefaultLightShowsFortyFiveDegreesAndOkStoresItAsAUnitVector) {
  const ShadeRun before = runShadeOk("TRLVSHADEOPTIONS\n> cancel\n");
  for (const char* line : {"[dialog 288 \"Shade options\"]", "1325 edit \"45\"", "1326 edit \"45\"", "105 edit \"SOLID\"",
                           "1374 picture bitmap IDB_SOLID", "1327 edit \"0\"", "1328 edit \"1\"",
                           "1319 check [x] \"&Use different colors\"", "1320 check [x] \"&Create fillings\"",
                           "1329 check [ ] \"&Gradient shade\"", "-1 picture bitmap 289", "1352 text \"\"",
                           "1318 list (4 rows)\n      0 \"3dwindows_s*\"\n      1 \"3drailing_*\"\n"}) {
    EXPECT_TRUE(has(before.transcript, line)) << line << "\n" << before.transcript;
  }
  const double d = 0.7071067811865476;
  EXPECT_EQ(light(before), (std::array<double, 3>{d, d, d})) << "Cancel keeps the stored vector";

  const std::array<double, 3> after = light(runShadeOk("TRLVSHADEOPTIONS\n> ok\n"));
  const double expected[3] = {0.5, 0.5, std::sqrt(0.5)};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(after[i], expected[i], 1e-12) << i;
}

TEST(ShadeOptions, TheAnglesTypedAreStoredAsTheUnitVectorTowardsTheLight) {
  struct Case {
    const char* horizontal;
    const char* elevation;
    std::array<double, 3> vector;
  };
  const double half = std::sqrt(0.75);
  const Case cases[] = {
      {"30", "90", {0, 0, 1}},   {"-120", "90", {0, 0, 1}},     {"180", "0", {-1, 0, 0}},
      {"-90", "30", {0, -half, 0.5}}, {"60", "-30", {0.5 * half, 0.75, -0.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.horizontal) + " " + c.elevation);
    const ShadeRun run = runShadeOk(std::string("TRLVSHADEOPTIONS\n> set 1325 ") + c.horizontal + "\n> set 1326 " +
                                    c.elevation + "\n> ok\nTRLVSHADEOPTIONS\n> cancel\n");
    const std::array<double, 3> stored = light(run);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(stored[i], c.vector[i], 1e-12) << i;
    if (std::string(c.elevation) != "90") {
      // Opened again, the dialog gives back the angles typed.
      EXPECT_TRUE(has(lastOpened(run), std::string("1325 edit \"") + c.horizontal + "\"")) << lastOpened(run);
      EXPECT_TRUE(has(lastOpened(run), std::string("1326 edit \"") + c.elevation + "\"")) << lastOpened(run);
    }
  }
}

TEST(ShadeOptions, AWildcardAlreadyListedInAnyCaseIsRefused) {
  const ShadeRun run = runShadeOk(
      "TRLVSHADEOPTIONS\n> set 1323 Canopy*\n> click 1324\n> set 1323 CANOPY*\n> click 1324\n> ok\n"
      "> set 1323 3DWINDOWS_S*\n> click 1324\n> ok\n> set 1323 3drailing_*\n> click 1324\n> ok\n"
      "> set 1323 \"\"\n> click 1324\n> ok\n");
  std::size_t refusals = 0;
  for (std::size_t at = run.transcript.find("[message box (OK): Layer already exists]"); at != std::string::npos;
       at = run.transcript.find("[message box (OK): Layer already exists]", at + 1))
    ++refusals;
  EXPECT_EQ(refusals, 3u) << run.transcript;
  EXPECT_EQ(run.settings.at("EXCLUDED"), std::string(kDefaultExcluded) + "|Canopy*") << "an empty text adds nothing";
}

TEST(ShadeOptions, DeletedRowsAreLeftOutAndTheRestWrittenInListOrder) {
  const ShadeRun run =
      runShadeOk("TRLVSHADEOPTIONS\n> select 1318 0 2\n> key 1318 Delete\n> set 1323 roof*\n> click 1324\n> ok\n");
  EXPECT_EQ(run.settings.at("EXCLUDED"), "|3drailing_*|3d*_ha*|roof*");
}

TEST(ShadeOptions, GradientShadeDisablesThePatternRotationAndScaleAtOnce) {
  // Each pattern control is played after the box is checked: a disabled one fails the script.
  for (const char* line : {"> set 1327 15", "> set 1328 2", "> set 105 ANSI31", "> click 1321"}) {
    SCOPED_TRACE(line);
    const ShadeRun checked = runShade(std::string("TRLVSHADEOPTIONS\n> check 1329\n") + line + "\n> ok\n");
    EXPECT_NE(checked.status, trlvhost::kExitOk);
    EXPECT_TRUE(has(checked.transcript, "*** dialog script:")) << checked.transcript;
    const ShadeRun unchecked = runShade(std::string("TRLVSHADEOPTIONS\n> check 1329\n> uncheck 1329\n") + line +
                                        (std::string(line) == "> click 1321" ? "\n> cancel\n> ok\n" : "\n> ok\n"));
    EXPECT_EQ(unchecked.status, trlvhost::kExitOk) << unchecked.transcript;
  }
  const ShadeRun run = runShadeOk("TRLVSHADEOPTIONS\n> check 1329\n> ok\nTRLVSHADEOPTIONS\n> cancel\n");
  EXPECT_EQ(run.settings.at("SETOMBRE_SFUMA"), " 1");
  const std::string reopened = lastOpened(run);
  for (const char* control : {"1327 edit \"0\" (disabled)", "1328 edit \"1\" (disabled)",
                              "105 edit \"SOLID\" (disabled)", "1321 button \"&Pattern ...\" (disabled)"}) {
    EXPECT_TRUE(has(reopened, control)) << control << "\n" << reopened;
  }
}

TEST(ShadeOptions, OkWritesTheFlagsPatternScaleAndRotation) {
  const ShadeRun run = runShadeOk(
      "TRLVSHADEOPTIONS\n> uncheck 1319\n> uncheck 1320\n> set 105 ANSI37\n> set 1327 30\n> set 1328 2.5\n> ok\n");
  const std::map<std::string, std::string> expected = {
      {"SETOMBRE_COLOR", " 0"},     {"SETOMBRE_GHATCH", " 0"},    {"SETOMBRE_MHATCH", " ANSI37"},
      {"SETOMBRE_FSHATCH", " 2.5"}, {"SETOMBRE_ANGHATCH", " 30.0"}, {"SETOMBRE_SFUMA", " 0"},
      {"SETOMBRE_SECONDOCOL", " 7"},
  };
  for (const auto& [name, value] : expected) EXPECT_EQ(run.settings.at(name), value) << name;
}

TEST(ShadeOptions, CancelWritesNothing) {
  const std::string first = "TRLVSHADEOPTIONS\n> set 1323 roof*\n> click 1324\n> set 1325 10\n> ok\n";
  const ShadeRun kept = runShadeOk(first);
  const char* cancelled[] = {
      "> set 1328 4\n> check 1329\n> set 1325 200\n> set 1326 5\n> uncheck 1319\n> cancel\n",
      "> select 1318 0 1 2 3 4\n> key 1318 Delete\n> set 1323 walls\n> click 1324\n> set 105 ANSI31\n> cancel\n",
      // A number the field cannot hold keeps the dialog open; then Cancel.
      "> set 1327 steep\n> ok\n> ok\n> cancel\n",
  };
  for (const char* lines : cancelled) {
    SCOPED_TRACE(lines);
    const ShadeRun run = runShadeOk(first + "TRLVSHADEOPTIONS\n" + lines);
    EXPECT_EQ(run.settings, kept.settings);
  }
}

// A wall face on 3DWALLS, 200 wide and high at y 0, and a canopy on CANOPY, 100 wide standing
// 50 out of it at z 150; the shaded view seen from the north.
const std::string kCanopy =
    "-LAYER\nMake\n3DWALLS\n\n3DFACE\n0,0,0\n200,0,0\n200,0,200\n0,0,200\n\n"
    "-LAYER\nMake\nCANOPY\n\n3DFACE\n50,50,150\n150,50,150\n150,0,150\n50,0,150\n\n";
const std::string kShadedView = "TRLVGENSHADE\n250,100\n-50,100\n100,300\n500,0\n";

TEST(ShadeOptions, TheNextShadedViewLeavesOutTheLayersWritten) {
  struct Case {
    const char* wildcard;
    std::size_t hatches;
  };
  // The canopy casts on the wall unless either layer is excluded (in any case).
  const Case cases[] = {{"roof*", 1}, {"canopy", 0}, {"3DWALL?", 0}, {"c*y", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wildcard);
    const ShadeRun run = runShadeOk(kCanopy + "TRLVSHADEOPTIONS\n> set 1323 " + c.wildcard + "\n> click 1324\n> ok\n" +
                                    kShadedView);
    EXPECT_EQ(run.hatches.size(), c.hatches) << run.transcript;
  }
}

TEST(ShadeOptions, TheNextShadedViewTakesTheLightAndThePatternChosenInThePicker) {
  // The picker opens on SOLID; ANSI31 is chosen there, then a rotation and a scale.
  const ShadeRun run = runShadeOk(kCanopy +
                                  "TRLVSHADEOPTIONS\n> click 1321\n> 102 select 1001 ANSI31\n> 102 ok\n"
                                  "> set 1327 30\n> set 1328 2\n> ok\nTRLVSHADEOPTIONS\n> cancel\n" + kShadedView);
  EXPECT_TRUE(has(run.transcript, "[dialog 102 ")) << run.transcript;
  EXPECT_TRUE(has(lastOpened(run), "105 edit \"ANSI31\"")) << lastOpened(run);
  EXPECT_TRUE(has(lastOpened(run), "1374 picture bitmap IDB_ANSI31")) << lastOpened(run);
  // Light (0.5, 0.5, 0.7071): the canopy's front edge falls 70.71 lower and 50 aside.
  ASSERT_EQ(run.hatches.size(), 1u) << run.transcript;
  EXPECT_EQ(run.hatches[0], "IN HATCH 2DSHADE_H ANSI31 4 7071.07 2 30");

  // Light straight from above: the wall is edge-on to it and receives nothing.
  const ShadeRun above = runShadeOk(kCanopy + "TRLVSHADEOPTIONS\n> set 1326 90\n> ok\n" + kShadedView);
  EXPECT_TRUE(above.hatches.empty()) << above.transcript;
}

}  // namespace
