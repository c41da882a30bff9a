// The menu of each edition: the file chosen by the host's VERSION or ACADVER, "TRALVOMENU"
// loading it and reporting what happened, and the start-up notice only while it is missing.
#include <gtest/gtest.h>

#include <string>

#include "cmds/menu_groups.h"
#include "cmdsapi.h"
#include "core/commands/command_handlers.h"
#include "core/lifecycle/menu.h"
#include "lifecycle_fixture.h"
#include "testing/editor_input.h"
#include "transcript.h"

namespace trlv::test {
namespace {

// Sets the host's version variables or the module's edition, then checks the menu file name, the
// loaded menu groups and the transcript. Menu groups, module build and transcript are shared by
// the whole program, so the fixture resets the first two around each test and the checks clear the
// transcript before the output they look for. The command tests ask for the notice before and
// after running TRALVOMENU, since a loaded group has to silence both the notice and a second run.
TEST_F(LifecycleTest, TheMenuFileFollowsTheHostGeneration) {
  struct Case {
    const char* name;
    const char* version;  // null: the host has no VERSION
    const char* acadver;
    const char* fullFile;
    const char* lightFile;
  };
  // VERSION wins when it is there: 2012 gives the 10 files although ACADVER says 19.1. Without it
  // the number that starts ACADVER decides, 18 for the 10 files and 19 for the 13 files, and the
  // text after it is ignored.
  const Case cases[] = {
      {"VERSION 2012", "2012", "19.1", "TRLV10.CUIX", "TRLVLT10.CUIX"},
      {"VERSION 2013", "2013", "18.0", "TRLV13.CUIX", "TRLVLT13.CUIX"},
      {"no VERSION, ACADVER 19.1", nullptr, "19.1s (LMS Tech)", "TRLV13.CUIX", "TRLVLT13.CUIX"},
      {"no VERSION, ACADVER 18.2", nullptr, "18.2s (LMS Tech)", "TRLV10.CUIX", "TRLVLT10.CUIX"},
      {"no VERSION, ACADVER 19.0", nullptr, "19.0", "TRLV13.CUIX", "TRLVLT13.CUIX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trlvhost::setSysVarAvailable("VERSION", c.version != nullptr);
    if (c.version != nullptr) {
      ASSERT_EQ(trlvhost::setSysVarInternal("VERSION", c.version), RTNORM);
    }
    ASSERT_EQ(trlvhost::setSysVarInternal("ACADVER", c.acadver), RTNORM);
    const int generation = hostGeneration();
    EXPECT_EQ(menuFileName(Edition::Full, generation), c.fullFile);
    EXPECT_EQ(menuFileName(Edition::Light, generation), c.lightFile);
  }
  // The last cases took VERSION away from the host, so it is put back here.
  trlvhost::setSysVarAvailable("VERSION", true);
}

class MenuCommandTest : public LifecycleTest {
 protected:
  void SetUp() override {
    LifecycleTest::SetUp();
    // A menu group left loaded by another test would suppress the notice and make the command do
    // nothing.
    trlvhost::clearMenuGroups();
    m_input = std::make_unique<trlvtest::EditorInput>();
  }
  void TearDown() override {
    m_input.reset();
    trlvhost::clearMenuGroups();
    setModuleBuild({});
    LifecycleTest::TearDown();
  }
  static bool noticeShown() {
    // Clears the transcript first, so that only a notice from this call counts. Callers lose
    // whatever text was there before.
    trlvhost::transcript().clear();
    showMenuNotice();
    return trlvhost::transcript().text().find("[dialog 348 \"Tralvo Menu\"]") != std::string::npos;
  }

 private:
  std::unique_ptr<trlvtest::EditorInput> m_input;
};

TEST_F(MenuCommandTest, EachEditionLoadsItsMenuOnceAndThenHasNoNotice) {
  struct Case {
    const char* name;
    Edition edition;
    const char* group;
  };
  const Case cases[] = {{"full", Edition::Full, "Tralvo"}, {"light", Edition::Light, "TralvoLT"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each edition starts with no menu; the full menu left from the first case would also count as
    // loaded for the light edition.
    trlvhost::clearMenuGroups();
    setModuleBuild({c.edition, 19});
    EXPECT_TRUE(noticeShown());
    cmd_TRALVOMENU();
    EXPECT_TRUE(acedIsMenuGroupLoaded(c.group));
    EXPECT_NE(transcriptText().find("Menu loaded"), std::string::npos) << transcriptText();
    EXPECT_FALSE(noticeShown()) << "the notice came although the menu is loaded";
    trlvhost::transcript().clear();
    cmd_TRALVOMENU();
    EXPECT_EQ(transcriptText(), "") << "a loaded menu was loaded again";
    // Loading must leave both variables at 1, so that command echo and file dialogs still work for
    // the user afterwards.
    EXPECT_EQ(intVar("CMDECHO"), 1);
    EXPECT_EQ(intVar("FILEDIA"), 1);
  }
}

TEST_F(MenuCommandTest, TheLightEditionTakesTheFullEditionsMenuAsItsOwn) {
  setModuleBuild({Edition::Full, 19});
  cmd_TRALVOMENU();
  ASSERT_TRUE(acedIsMenuGroupLoaded("Tralvo"));
  setModuleBuild({Edition::Light, 19});
  // Only the Tralvo group is loaded, not TralvoLT, and the light edition accepts it: no notice,
  // and the command prints nothing.
  EXPECT_FALSE(noticeShown());
  trlvhost::transcript().clear();
  cmd_TRALVOMENU();
  EXPECT_EQ(transcriptText(), "");
}

TEST_F(MenuCommandTest, WithoutVersionThereIsNoNotice) {
  trlvhost::setSysVarAvailable("VERSION", false);
  // SetUp emptied the menu groups, so a loaded menu cannot be what keeps the notice away.
  EXPECT_FALSE(noticeShown());
  trlvhost::setSysVarAvailable("VERSION", true);
}

}  // namespace
}  // namespace trlv::test
