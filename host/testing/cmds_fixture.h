// A fixture for tests of the host's commands: a fresh editor reading queued answers, a
// working drawing, and readers of what the drawing holds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dbapi.h"
#include "testing/editor_input.h"
#include "testing/host_fixture.h"

namespace trlvtest {

class CommandsFixture : public trlvhost::test::HostFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Queues the script's lines and runs the Command: prompt until they are used up.
  trlvhost::ScriptOutcome run(std::string_view script);
  // The live entities of model space (or of the block of that name), by class name.
  std::vector<std::string> entityKinds(const char* block = nullptr);
  std::vector<AcDbObjectId> entityIds(const char* block = nullptr);
  // The last live entity of model space; null when there is none.
  AcDbObjectId lastEntity();
  bool hasBlock(const char* name);
  AcDbObjectId addLine(AcGePoint3d a, AcGePoint3d b, const char* layer = "0");
  // A closed lightweight polyline through the points.
  AcDbObjectId addClosedPolyline(const std::vector<AcGePoint2d>& points);
  const std::string& transcript() const { return trlvtest::transcriptText(); }

  std::unique_ptr<EditorInput> input;
  AcDbDatabase db;
};

}  // namespace trlvtest
