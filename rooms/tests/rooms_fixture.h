// The rooms' tests: a support folder of the test's own, searched before the tree's, and a
// one-line picture of a label definition that a table of cases can hold.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/support_path.h"
#include "rooms/label_definitions.h"
#include "testing/host_fixture.h"
#include "transcript.h"

namespace trlv::test {

// "name|caption|token=number kind prompt [values]|..." for each field in order.
inline std::string describe(const CArrayDefEti& definition) {
  std::string text = definition.name + "|" + definition.caption;
  for (const CDefEti& field : definition) {
    text += "|" + field.token + "=" + std::to_string(field.number) +
            (field.kind == CDefEti::kList ? " L " : " E ") + field.prompt;
    if (field.kind != CDefEti::kList) continue;
    text += " [";
    for (std::size_t i = 0; i < field.values.size(); ++i)
      text += (i ? "," : "") + field.values[i];
    text += "]";
  }
  return text;
}

class RoomsSupportTest : public trlvhost::test::HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    trlvhost::addSupportFolder(folder.path());
  }
  void TearDown() override { trlvhost::clearAddedSupportFolders(); }

  trlvhost::test::TempFolder folder;
};

}  // namespace trlv::test
