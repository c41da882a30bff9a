// Helpers of the entity tests: a database to work in, filing an entity to a group list and
// back, and a text form of group lists to compare them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "dbapi.h"

namespace enttest {

// A default drawing that is the working database while the test runs.
class EntityTest : public ::testing::Test {
 protected:
  EntityTest();
  ~EntityTest() override;
  AcDbDatabase db;
  // Appends the entity to model space; it stays open for write (the caller closes it).
  AcDbObjectId addToModelSpace(AcDbEntity* entity);
};

// The entity's own groups as dxfOutFields writes them.
ResbufPtr groupsOf(const AcDbObject& object, AcDbDatabase* db);
// Reads the groups into the object through a group-list filer of the given kind.
Acad::ErrorStatus readGroups(AcDbObject& object, const resbuf* groups, AcDbDatabase* db,
                             AcDb::FilerType type = AcDb::kFileFiler);
// One line per group, reals to 9 significant digits: equal texts are equal data.
std::string describe(const resbuf* groups);
// describe() without the handle and owner groups, which differ between two objects.
std::string describeFields(const AcDbObject& object, AcDbDatabase* db);

// The first node with the code, or null; the node before it in previous when asked.
resbuf* findGroup(resbuf* groups, int code, const char* text = nullptr, resbuf** previous = nullptr);

using EntityFactory = std::function<AcDbEntity*()>;
std::unique_ptr<AcDbEntity> make(const EntityFactory& factory);

}  // namespace enttest
