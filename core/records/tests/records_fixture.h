// A new drawing as the working database, with the record classes registered.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/records/record_classes.h"
#include "dbapi.h"
#include "transcript.h"

namespace trlv::test {

class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerRecordClasses();
    m_db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
    trlvhost::transcript().clear();
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    m_db.reset();
    removeRecordClasses();
  }
  AcDbDatabase* db() { return m_db.get(); }
  const std::string& transcript() { return trlvhost::transcript().text(); }

 private:
  std::unique_ptr<AcDbDatabase> m_db;
};

}  // namespace trlv::test
