// "POV-RAY Render options" played through the dialog driver: what it shows, its enabling
// rules, what OK writes to the drawing and the registry (and Cancel does not), and the next
// scene written with the options chosen.
#include "core/records/setup_record.h"
#include "core/registry_values.h"
#include "pov_fixture.h"
#include "views/pov/pov_options_dialog.h"
#include "views/pov/pov_scene.h"
#include "views/pov/registry_text.h"

namespace trlv::test {
namespace {

// The text a value of the render options holds in the registry; "(none)" when missing.
std::string stored(const char* name) {
  // An absent value and an empty one stay distinct, which lets the tests prove that nothing was
  // written.
  return readRegistryText("Software\\QuendaSoftware\\Variabili", name).value_or("(none)");
}

class PovOptionsDialog : public PovSceneTest {
 protected:
  // All lines are queued before the modal dialog starts, since it reads them while it runs. Input
  // left over means the dialog closed before the script ended. The result is true for OK and false
  // for Cancel.
  bool run(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) input << line;
    const bool ok = showPovOptionsDialog();
    EXPECT_TRUE(input.empty());
    return ok;
  }
  // Searches everything since the test began, including earlier openings of the dialog;
  // lastOpened() is for checks on a reopened one.
  bool shown(const std::string& text) const { return transcriptText().find(text) != std::string::npos; }
  // The controls of the dialog as it last opened.
  std::string lastOpened() const {
    const std::string t = transcriptText();
    return t.substr(t.rfind("[dialog 333 \""));
  }
};

TEST_F(PovOptionsDialog, OpensWithTheDefaultsAndCancelWritesNothing) {
  EXPECT_FALSE(run({"> cancel"}));
  const std::string t = transcriptText();
  EXPECT_TRUE(shown("[dialog 333 \"POV-RAY Render options\"]")) << t;
  EXPECT_TRUE(shown("1445 text \"1.00\"")) << t;
  EXPECT_TRUE(shown("1451 text \"0.0\"")) << t;
  EXPECT_TRUE(shown("1458 combo \"Medium\"")) << t;
  EXPECT_TRUE(shown("1432 edit \"" + includeFolder() + "/\"")) << "the folder the include set-up gives\n" << t;
  // The defaults on show come from the dialog itself: opening it must not store them.
  for (const char* name : {"povDirSupporto", "povIntAmbiente", "povBrightness", "qualitaRadiosity", "povColSfondo"}) {
    EXPECT_EQ(stored(name), "(none)") << name;
  }
}

TEST_F(PovOptionsDialog, OkWritesTheSlidersColoursAndChecks) {
  // The first "> ok" closes the colour dialog opened by button 1433, the last one the options.
  ASSERT_TRUE(run({"> set 1436 20", "> set 1448 0", "> set 1450 3", "> click 1433", "> set 1000 10,20,30", "> ok",
                   "> select 1458 4", "> check 1399", "> check 1446", "> set 1444 -12.5", "> ok"}));
  // Slider positions are converted before storing: 3 on control 1450 becomes 0.300000. Colours are
  // packed with red in the low byte: 10 + 20 * 256 + 30 * 65536 = 1971210. The background was
  // never touched, yet OK writes its current colour too.
  const std::pair<const char*, std::string> values[] = {
      {"povIntAmbiente", "3.000000"},  {"povBrightness", "0.000000"}, {"povGrayHold", "0.300000"},
      {"povColAmbiente", "1971210"},   {"qualitaRadiosity", "4"},     {"povSenzaLuci", "1"},
      {"povColSfondo", "15540736"},    {"povDirSupporto", includeFolder() + "/"},
  };
  for (const auto& [name, value] : values) EXPECT_EQ(stored(name), value) << name;
  // These two options are kept in the drawing's setup record, not in the registry.
  EXPECT_EQ(setupInt(316), 1);
  EXPECT_EQ(setupReal(260), -12.5);
}

TEST_F(PovOptionsDialog, APictureClearsTheSkySphereAndTakesTheBackground) {
  // The sky sphere starts switched on, so the 0 expected below can only come from ticking the
  // picture.
  setSetupInt(317, 1);
  ASSERT_TRUE(run({"> check 1395", "> set 1396 garden.jpg", "> set 1398 2500", "> ok"}));
  EXPECT_EQ(setupInt(315), 1);
  EXPECT_EQ(setupInt(317), 0) << "the picture cleared the sky sphere";
  std::string file;
  getSetupText(318, file);
  EXPECT_EQ(file, "garden.jpg");
  EXPECT_EQ(setupReal(259), 2500.0);
  // Opened again with the picture on: the sky sphere, its colours and the background are off.
  run({"> cancel"});
  const std::string reopened = lastOpened();
  // The line break right after "Browse..." matters: a disabled button would have " (disabled)"
  // there, so this entry proves the button is on.
  for (const char* line : {"1437 button \"Background color...\" (disabled)", "1438 check [ ] \"Sky sphere\" (disabled)",
                           "1440 button \"Zenith color...\" (disabled)", "1397 button \"Browse...\"\n"}) {
    EXPECT_NE(reopened.find(line), std::string::npos) << line << "\n" << reopened;
  }
}

TEST_F(PovOptionsDialog, TheSkySphereTakesItsColoursInsteadOfTheBackground) {
  // Zenith blue, horizon white: a disabled button could not be clicked.
  ASSERT_TRUE(run({"> check 1438", "> click 1440", "> set 1000 0,0,255", "> ok", "> click 1441", "> set 1000 255,255,255",
                   "> ok", "> ok"}));
  EXPECT_EQ(setupInt(317), 1);
  // Blue sits in the high byte, so pure blue is 255 * 65536 = 16711680.
  EXPECT_EQ(stored("povColZenit"), std::to_string(255 << 16));
  EXPECT_EQ(stored("povColOrizzonte"), std::to_string(0xFFFFFF));
  run({"> cancel"});
  const std::string reopened = lastOpened();
  EXPECT_NE(reopened.find("1437 button \"Background color...\" (disabled)"), std::string::npos) << reopened;
  // The exclusion works both ways: with the sky sphere on, the picture's file name cannot be
  // edited.
  EXPECT_NE(reopened.find("1396 edit \"\" (disabled)"), std::string::npos) << reopened;
}

TEST_F(PovOptionsDialog, TheBrowsedFolderIsStoredOnlyByOk) {
  const std::string mine = m_folder.file("mine");
  std::filesystem::create_directories(mine);
  // The line after the click answers the folder browser. The same choice is made twice, first
  // cancelled and then accepted, so only the closing button differs.
  EXPECT_FALSE(run({"> click 1447", mine, "> cancel"}));
  EXPECT_EQ(stored("povDirSupporto"), "(none)");
  EXPECT_TRUE(run({"> click 1447", mine, "> ok"}));
  // The chosen path is stored as it was given, without the trailing slash that the default folder
  // carries.
  EXPECT_EQ(stored("povDirSupporto"), mine);
}

TEST_F(PovOptionsDialog, TheNextSceneCarriesTheRadiosityChosen) {
  ASSERT_TRUE(run({"> set 1448 5", "> select 1458 3", "> ok"}));
  // The empty line answers the camera prompt and must be queued before selectPhotoCamera() asks.
  input << "";
  // The writer is handed none of the dialog's choices, so they can reach the scene only through
  // what OK stored.
  CPovRay writer;
  ASSERT_TRUE(writer.selectPhotoCamera());
  ASSERT_TRUE(writer.writePovScene(m_folder.file("scene.pov")));
  const std::string scene = trlvhost::test::readFile(m_folder.file("scene.pov"));
  // Entry 3 of the quality list gives a count of 200, and slider position 5 a brightness of 1.000.
  EXPECT_NE(scene.find("count 200 \n"), std::string::npos) << scene;
  EXPECT_NE(scene.find("brightness 1.000 \n"), std::string::npos) << scene;
}

}  // namespace
}  // namespace trlv::test
