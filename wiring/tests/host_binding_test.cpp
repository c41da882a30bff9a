// Both bindings of the host, by the library (release 19) and by the class dictionary
// (release 18), reach the same classes and objects in this host.
#include "core/lifecycle/host_binding.h"

#include <gtest/gtest.h>

namespace trlv {
namespace {

TEST(HostBinding, BothReleasesBindTheHostsClassesAndObjects) {
  for (int release : {18, 19}) {
    SCOPED_TRACE(release);
    const HostBinding binding = bindHost(release);
    ASSERT_TRUE(binding.ok()) << binding.missing;
    EXPECT_EQ(binding.classes.commandStack, AcEdCommandStack::desc());
    EXPECT_EQ(binding.classes.editor, AcEditor::desc());
    EXPECT_EQ(binding.classes.editorReactor, AcEditorReactor::desc());
    EXPECT_EQ(binding.classes.docManagerReactor, AcApDocManagerReactor::desc());
    EXPECT_EQ(binding.classes.databaseReactor, AcDbDatabaseReactor::desc());
    setHostBinding(binding);
    EXPECT_EQ(commandStack(), acedRegCmds);
    EXPECT_EQ(hostEditor(), acedEditor);
  }
}

TEST(HostBinding, NothingIsReachedWithoutABinding) {
  setHostBinding({});
  EXPECT_EQ(commandStack(), nullptr);
  EXPECT_EQ(hostEditor(), nullptr);
  setHostBinding(bindHost(19));
}

}  // namespace
}  // namespace trlv
