// CUILOAD of a good menu file, a missing one and a faulty one; acedIsMenuGroupLoaded.
#include <gtest/gtest.h>

#include "cmds/menu_file.h"
#include "cmds/menu_groups.h"
#include "cmdsapi.h"
#include "testing/cmds_draw_fixture.h"
#include "testing/host_fixture.h"

namespace {

// Drives CUILOAD with menu files written to a temporary folder and checks both the messages and
// the list of loaded groups. One test loads a good file twice, the other goes through files that
// must load nothing. The group list outlives a single test, so the fixture empties it before and
// after each one.
constexpr const char* kGoodMenu =
    "; the module's menus\n"
    "MENUGROUP=Tralvo\n"
    "\n"
    "[MENU Walls]\n"
    "Draw wall=^C^C_TRLVWALL\n"
    "--\n"
    "[TOOLBAR Objects]\n"
    "Door = ^C^C_TRLVOBJECT \n";

class Cuiload : public trlvtest::CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    trlvhost::clearMenuGroups();
  }
  void TearDown() override {
    trlvhost::clearMenuGroups();
    CommandFixture::TearDown();
  }
  trlvhost::test::TempFolder folder;
};

TEST_F(Cuiload, LoadsTheGroupOnce) {
  folder.write("trlv13.cuix", kGoodMenu);
  EXPECT_FALSE(acedIsMenuGroupLoaded("Tralvo"));
  // The file is found whatever the case of its name.
  run({"_CUILOAD", folder.path() + "/TRLV13.CUIX"});
  EXPECT_TRUE(acedIsMenuGroupLoaded("TRALVO"));
  const trlvhost::MenuFile* menu = trlvhost::findMenuGroup("tralvo");
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->sections.size(), 2u);
  // The "--" line counts as an item, hence two for a menu with one command.
  EXPECT_EQ(menu->sections[0].items.size(), 2u);
  EXPECT_EQ(menu->sections[1].kind, trlvhost::MenuSection::Kind::Toolbar);
  // The file has blanks around the equal sign and at the line's end; neither may reach the macro.
  EXPECT_EQ(menu->sections[1].items[0].macro, "^C^C_TRLVOBJECT");
  run({"CUILOAD", folder.path() + "/trlv13.cuix"});
  // The second load is refused with the group's name spelled as the file spells it.
  EXPECT_NE(trlvtest::transcriptText().find("Customization group \"Tralvo\" is already loaded."),
            std::string::npos);
}

TEST_F(Cuiload, MissingOrFaultyFilesLoadNothing) {
  struct Case {
    const char* name;
    const char* file;     // written when not null
    const char* content;
    const char* message;
  };
  // The missing file must stay the first case: later ones write NONE.CUIX into the same folder,
  // and it is not removed between them.
  const Case cases[] = {
      {"missing", nullptr, nullptr, "Cannot find customization file"},
      {"no group", "NONE.CUIX", "[MENU Walls]\nWall=_LINE\n", "must begin with MENUGROUP=name (line 1)"},
      {"item without a section", "NONE.CUIX", "MENUGROUP=Other\nWall=_LINE\n", "(line 2)"},
      {"bad section", "NONE.CUIX", "MENUGROUP=Other\n[RIBBON X]\n", "(line 2)"},
      {"empty", "NONE.CUIX", "", "is empty: nothing is loaded."},
      {"blank but for a byte-order mark", "NONE.CUIX", "\xEF\xBB\xBF\n  \n", "is empty: nothing is loaded."},
      {"second group", "NONE.CUIX", "MENUGROUP=Other\n[MENU Walls]\nMENUGROUP=Other2\n",
       "one menu group; this is a second (line 3)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.file != nullptr) folder.write(c.file, c.content);
    run({"CUILOAD", folder.path() + "/NONE.CUIX"});
    EXPECT_NE(trlvtest::transcriptText().find(c.message), std::string::npos);
    // Telling for the cases that name the group "Other" and fail further down: a group read in
    // part must not stay loaded.
    EXPECT_FALSE(acedIsMenuGroupLoaded("Other"));
  }
  EXPECT_FALSE(acedIsMenuGroupLoaded(nullptr));
}

}  // namespace
