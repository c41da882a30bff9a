// The module's runtime classes join the host with their parents and leave it again.
#include "wiring/runtime_classes.h"

#include <gtest/gtest.h>

#include "dbapi.h"
#include "testing/host_fixture.h"

namespace trlv {
namespace {

class RuntimeClassesTest : public trlvhost::test::HostFixture {};

TEST_F(RuntimeClassesTest, TheRecordsAndPreviewEntitiesRegisterAndLeave) {
  struct Case {
    const char* name;
    const AcRxClass* parent;
  };
  // Each name serves three times: as the key in the class dictionary, as the expected DXF name and
  // as the label of a failure. The parent decides whether the class is a plain object or an
  // entity.
  const Case cases[] = {
      {"TRLV_SETUP", AcDbObject::desc()},        {"TRLV_LIBOBJOPT", AcDbObject::desc()},
      {"TRLV_FSCALA", AcDbObject::desc()},       {"TRLV_GENGRUPPO", AcDbObject::desc()},
      {"TRLV_LAYEROMBRA", AcDbObject::desc()},   {"TRLV_PIANI", AcDbObject::desc()},
      {"TRLV_LAYERMURI", AcDbObject::desc()},
      {"TRLV_SPESSMURI", AcDbObject::desc()},    {"TRLV_MATPOV", AcDbObject::desc()},
      {"TRLV_MUROESTERNO", AcDbEntity::desc()},  {"TRLV_PRJTRAVE", AcDbEntity::desc()},
      {"TRLV_PRJ", AcDbEntity::desc()},          {"TRLV_SQUOTAENT", AcDbEntity::desc()},
      {"TRLV_COPJ", AcDbEntity::desc()},         {"TRLV_MUROJ", AcDbEntity::desc()},
      {"TRLV_OBJ_SCALAJ", AcDbEntity::desc()},   {"TRLV_EMUROENT", AcDbEntity::desc()},
      {"TRLV_SPFISSIENT", AcDbEntity::desc()},
  };
  registerRuntimeClasses();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AcRxObject* entry = acrxClassDictionary->at(c.name);
    // The dictionary returns a general AcRxObject, so its kind is checked before the static cast
    // to a class descriptor.
    ASSERT_TRUE(entry != nullptr && entry->isKindOf(AcRxClass::desc()));
    auto* descriptor = static_cast<AcRxClass*>(entry);
    ASSERT_NE(descriptor, nullptr);
    EXPECT_EQ(descriptor->myParent(), c.parent);
    EXPECT_STREQ(descriptor->dxfName(), c.name);
    EXPECT_STREQ(descriptor->appName(), "TRLV7");
    EXPECT_EQ(descriptor->dwgVersion(), 1);
    // The new object was never added to a database, so the test owns it and deletes it, and does
    // so before its class is removed below.
    AcRxObject* made = descriptor->create();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->isKindOf(c.parent));
    delete made;
  }
  removeRuntimeClasses();
  // Checks the whole table again after the removal, so a class that is registered but not removed
  // fails here under its name.
  for (const Case& c : cases) EXPECT_FALSE(acrxClassDictionary->has(c.name)) << c.name;
  EXPECT_EQ(transcriptText(), "");
}

}  // namespace
}  // namespace trlv
