// The shared fixture of the object engine tests.
#include "objects/tests/objects_fixture.h"

#include <filesystem>

#include "objects/definitions/definition_files.h"

namespace trlv::test {

// Writes test files into temporary folders, first making any subfolders their names contain, and
// loads definitions into new contexts.
std::string ObjectsTest::writeIn(const trlvhost::test::TempFolder& folder,
                                 const std::string& name, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(folder.file(name)).parent_path());
  return folder.write(name, text);
}

ObjectContextPtr ObjectsTest::loaded(const std::string& name, int expected) {
  ObjectContextPtr context = createObjectContext(name);
  // A test of a failing load passes its expected result; the context is returned even on a
  // mismatch.
  EXPECT_EQ(loadObjectDefinitionFile(*context, name), expected) << name;
  return context;
}

}  // namespace trlv::test
