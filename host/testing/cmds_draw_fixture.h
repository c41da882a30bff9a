// A fixture for tests of the host's own commands: a fresh editor reading queued answers, one
// open drawing, and short ways to put entities into it and read what the commands left.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "dbapi.h"
#include "testing/editor_input.h"

namespace trlvtest {

class CommandFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  AcDbDatabase* db() const { return m_db; }
  // Queues the lines and runs them at the "Command:" prompt until the queue is empty.
  void run(std::initializer_list<std::string> lines);

  // Appends entity (taken) to model space as it is; its id.
  AcDbObjectId add(AcDbEntity* entity);
  AcDbObjectId addLine(const AcGePoint3d& a, const AcGePoint3d& b);
  // The entities of model space that are not erased, in drawing order.
  AcDbObjectIdArray entities() const;
  // The DXF name of each of those ("LINE", "ARC" ...), joined by spaces.
  std::string kinds() const;

  EditorInput input;

 private:
  AcDbDatabase* m_db = nullptr;
};

// Opens the entity of id for read as T and runs f on it; fails the test when it cannot.
template <class T, class F>
void withEntity(AcDbObjectId id, F f) {
  T* entity = nullptr;
  ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
  f(*entity);
  entity->close();
}

}  // namespace trlvtest
