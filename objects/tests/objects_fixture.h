// A drawing with the records the object engine reads, a temporary object library folder
// (the drawing's first library folder) and a temporary support folder of the user's, with the
// configuration marker in it; an empty folder stands in for the installed one.
#pragma once

#include <string>

#include "core/geometry/tests/module_drawing_fixture.h"
#include "core/records/list_records.h"
#include "core/records/scale_table.h"
#include "objects/object_context.h"
#include "platform/support_path.h"

namespace trlv::test {

// A parameter record of a parameter set: its number, letter and value or text.
inline ParameterRecord setRecord(int number, char typeLetter, double value, const std::string& text = "") {
  ParameterRecord record;
  record.number = number;
  record.typeLetter = typeLetter;
  record.value = value;
  record.text = text;
  return record;
}

// A user-assigned parameter set in the list, as its VAR line would make it.
inline ParameterRecord* setUserParameter(ParameterList& list, int number, char typeLetter,
                                         double value, const std::string& text = "",
                                         const std::string& description = "") {
  ParameterRecord fields;
  fields.number = number;
  fields.kind = kUserAssigned;
  fields.typeLetter = typeLetter;
  fields.value = value;
  fields.text = text;
  fields.description = description;
  return setParameter(fields, list);
}

class ObjectsTest : public ModuleDrawingTest {
 protected:
  void SetUp() override {
    ModuleDrawingTest::SetUp();
    TRLV_LIBOBJOPT::rxInit();
    TRLV_FSCALA::rxInit();
    support.write("trlvDconfig.cfg", "");
    support.write("VXD.LST", "");
    trlvhost::addSupportFolder(support.path());
    trlvhost::setInstalledSupportFolder(installed.path());
    setLibraryFolders({library.path()});
  }
  void TearDown() override {
    trlvhost::clearAddedSupportFolders();
    trlvhost::setInstalledSupportFolder("");
    ModuleDrawingTest::TearDown();
    TRLV_FSCALA::rxRemove();
    TRLV_LIBOBJOPT::rxRemove();
  }

  void setLibraryFolders(std::initializer_list<std::string> folders) {
    TRLV_LIBOBJOPT* options = openLibObjOptions();
    ASSERT_NE(options, nullptr);
    options->folders().assign(folders.begin(), folders.end());
    options->close();
  }

  // Writes the file (its folders made) and returns its path.
  static std::string writeIn(const trlvhost::test::TempFolder& folder, const std::string& name,
                             const std::string& text);

  // A context with the file of the name loaded.
  ObjectContextPtr loaded(const std::string& name, int expected = 1);

  trlvhost::test::TempFolder library;
  trlvhost::test::TempFolder support;
  trlvhost::test::TempFolder installed;
};

}  // namespace trlv::test
