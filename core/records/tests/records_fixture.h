// A new drawing as the working database, with the record classes registered.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/records/record_classes.h"
#include "dbapi.h"
#include "transcript.h"

namespace trlv::test {

// The record classes registered and a new drawing as the working database while it lives.
class WorkingDrawing {
 public:
  WorkingDrawing() : m_db((registerRecordClasses(), std::make_unique<AcDbDatabase>())) {
    acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
  }
  ~WorkingDrawing() {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    m_db.reset();
    removeRecordClasses();
  }
  WorkingDrawing(const WorkingDrawing&) = delete;
  WorkingDrawing& operator=(const WorkingDrawing&) = delete;
  AcDbDatabase* db() const { return m_db.get(); }

 private:
  std::unique_ptr<AcDbDatabase> m_db;
};

class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_drawing.emplace();
    trlvhost::transcript().clear();
  }
  void TearDown() override { m_drawing.reset(); }
  AcDbDatabase* db() { return m_drawing->db(); }
  const std::string& transcript() { return trlvhost::transcript().text(); }

 private:
  std::optional<WorkingDrawing> m_drawing;
};

}  // namespace trlv::test
