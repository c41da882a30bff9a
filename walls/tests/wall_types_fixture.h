// A drawing and a configuration folder of the test's own: trlvDconfig.cfg in a support
// folder of the user's (as the shell's --support adds), so that wall type files are read and
// written there; the module's records registered and a dialog driver that the test can script.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "core/geometry/string_arrays.h"
#include "core/records/list_records.h"
#include "core/records/tests/records_fixture.h"
#include "dbapi.h"
#include "platform/support_path.h"
#include "testing/ui_dialog_script.h"
#include "walls/types/wall_types.h"

namespace trlv::test {

// The layers' materials of a build-up, in list order.
inline std::vector<std::string> materials(const CListStrati& layers) {
  std::vector<std::string> names;
  for (const CStrato& layer : layers.layers()) names.push_back(layer.material);
  return names;
}

// A new drawing with the module's records, and a dialog driver.
class WallTypesDrawingTest : public trlvhost::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    m_drawing.emplace();
  }
  void TearDown() override {
    m_drawing.reset();
    UiTest::TearDown();
  }

 private:
  std::optional<test::WorkingDrawing> m_drawing;
};

class WallTypesTest : public WallTypesDrawingTest {
 protected:
  void SetUp() override {
    WallTypesDrawingTest::SetUp();
    m_support = tempFolder() / "support";
    std::filesystem::create_directories(m_support);
    write("trlvDconfig.cfg", "");
    trlvhost::addSupportFolder(m_support.string());
  }
  void TearDown() override {
    trlvhost::clearAddedSupportFolders();
    WallTypesDrawingTest::TearDown();
  }

  // Writes a file of the configuration folder.
  void write(const std::string& name, const std::string& content) {
    std::ofstream(m_support / name, std::ios::binary) << content;
  }
  std::string read(const std::string& name) const {
    std::ifstream file(m_support / name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(m_support / name); }
  const std::filesystem::path& support() const { return m_support; }

  bool shown(const std::string& text) const { return transcriptText().find(text) != std::string::npos; }

  StringArray wallLayers() {
    TRLV_LAYERMURI* record = openWallLayers();
    if (record == nullptr) return {};
    StringArray names = record->wallLayers();
    record->close();
    return names;
  }

  // A type file of a masonry wall: build-ups 50 (two layers) and 100 (one layer).
  static constexpr const char* kMasonry =
      "Masonry 30\nmasonry30\n3\n5\n2DWALLS\n"
      "STRATIFICAZIONE50\nPlaster\nANSI31\n0.500000\n1.5\n2DPLASTER\n"
      "Brick\nANSI32\n1.000000\n$-1.5\n2DBRICK\nENDSTRATIFICAZIONE50\n"
      "STRATIFICAZIONE100\nBrick\nSOLID\n2.000000\n$\n2DBRICK\nENDSTRATIFICAZIONE100\n";

 private:
  std::filesystem::path m_support;
};

}  // namespace trlv::test
