// Release-5 test data: the fixed settings items of tests/data/release5_settings.txt, the
// items of the sections that follow them, and a release-5 drawing written as an R12 DXF
// file the way that release left them.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/geometry/xdata_names.h"
#include "core/release5/settings_list.h"

namespace trlv::release5::test {

// One item of extended data as a DXF file writes it: its code and its value's text
// ("x,y,z" for a point).
struct DataItem {
  int code;
  std::string value;
};
using DataItems = std::vector<DataItem>;

inline DataItem text(std::string value) { return {1000, std::move(value)}; }
inline DataItem real(double value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << value;
  return {1040, out.str()};
}
inline DataItem shortItem(int value) { return {1070, std::to_string(value)}; }

// The fixed items 0 to 111 of the data file.
inline DataItems fixedSettingsItems() {
  std::ifstream file(std::string(TRLV_TEST_DATA_DIR) + "/release5_settings.txt");
  EXPECT_TRUE(file.good()) << "release5_settings.txt";
  DataItems items;
  std::string line;
  while (std::getline(file, line)) {
    line = line.substr(0, line.find('#'));
    std::size_t end = line.find_last_not_of(' ');
    if (end == std::string::npos) continue;
    line = line.substr(0, end + 1);
    std::size_t blank = line.find(' ');
    int code = std::stoi(line.substr(0, blank));
    items.push_back({code, blank == std::string::npos ? std::string() : line.substr(blank + 1)});
  }
  return items;
}

inline DataItems join(DataItems a, const DataItems& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The items as the settings reader gives them.
inline SettingsList settingsListOf(const DataItems& data) {
  SettingsList items;
  for (const DataItem& d : data) {
    SettingsItem item;
    item.code = d.code;
    if (item.isText()) item.text = d.value;
    if (item.isReal()) item.real = std::stod(d.value);
    if (item.isShort()) item.integer = static_cast<std::int16_t>(std::stoi(d.value));
    if (item.isPoint()) {
      std::istringstream in(d.value);
      char comma = 0;
      in >> item.point[0] >> comma >> item.point[1] >> comma >> item.point[2];
    }
    items.push_back(item);
  }
  return items;
}

// A release-5 drawing as an R12 DXF file: the layers, the registered applications, an empty
// block "SETUP5", then the entities, given as their DXF groups ("code\nvalue\n" lines).
class Release5Dxf {
 public:
  Release5Dxf& layer(const std::string& name) {
    m_layers.push_back(name);
    return *this;
  }
  // A reference of block SETUP5 carrying the settings items.
  Release5Dxf& settingsInsert(const DataItems& items) {
    std::string groups = group(0, "INSERT") + group(8, "0") + group(2, "SETUP5") + point(10, "0,0,0");
    m_entities += groups + xdata(kSettingsApplication, items);
    return *this;
  }
  // A line on layer with the slab data of an application (its first item the layer prefix).
  Release5Dxf& slabLine(const std::string& layer, const char* application, const DataItems& items) {
    m_entities += group(0, "LINE") + group(8, layer) + point(10, "0,0,0") + point(11, "100,0,0") +
                  xdata(application, items);
    return *this;
  }

  std::string text() const {
    std::string dxf = group(0, "SECTION") + group(2, "HEADER") + group(9, "$ACADVER") + group(1, "AC1009") +
                      group(0, "ENDSEC") + group(0, "SECTION") + group(2, "TABLES");
    dxf += group(0, "TABLE") + group(2, "LAYER") + group(70, std::to_string(m_layers.size() + 1));
    dxf += group(0, "LAYER") + group(2, "0") + group(70, "0") + group(62, "7") + group(6, "CONTINUOUS");
    for (const std::string& name : m_layers) {
      dxf += group(0, "LAYER") + group(2, name) + group(70, "0") + group(62, "7") + group(6, "CONTINUOUS");
    }
    dxf += group(0, "ENDTAB") + group(0, "TABLE") + group(2, "APPID") + group(70, "3");
    for (const char* app : {"ACAD", kSettingsApplication, xdata::kCovering}) {
      dxf += group(0, "APPID") + group(2, app) + group(70, "0");
    }
    dxf += group(0, "ENDTAB") + group(0, "ENDSEC");
    dxf += group(0, "SECTION") + group(2, "BLOCKS") + group(0, "BLOCK") + group(8, "0") + group(2, "SETUP5") +
           group(70, "0") + point(10, "0,0,0") + group(3, "SETUP5") + group(0, "ENDBLK") + group(8, "0") +
           group(0, "ENDSEC");
    dxf += group(0, "SECTION") + group(2, "ENTITIES") + m_entities + group(0, "ENDSEC") + group(0, "EOF");
    return dxf;
  }

 private:
  static std::string group(int code, const std::string& value) {
    std::string codeText = std::to_string(code);
    return std::string(codeText.size() < 3 ? 3 - codeText.size() : 0, ' ') + codeText + "\n" + value + "\n";
  }
  static std::string point(int code, const std::string& xyz) {
    std::istringstream in(xyz);
    std::string x, y, z;
    std::getline(in, x, ',');
    std::getline(in, y, ',');
    std::getline(in, z, ',');
    return group(code, x) + group(code + 10, y) + group(code + 20, z);
  }
  static std::string xdata(const char* application, const DataItems& items) {
    std::string groups = group(1001, application);
    for (const DataItem& item : items) {
      bool isPoint = item.code >= 1010 && item.code <= 1013;
      groups += isPoint ? point(item.code, item.value) : group(item.code, item.value);
    }
    return groups;
  }

  std::vector<std::string> m_layers;
  std::string m_entities;
};

// The sections the last settings reference of the standard drawing carries.
inline DataItems standardSections() {
  return {text("___FFSS_INIT100"), real(3), real(3.5), real(80), real(4), real(99), real(4), real(15),
          text("___INIT_APIANI"), text("0 300"), text("300 250"), text("600 270"),
          text("___INIT_GRGEN"), text("WALL*"), text("wall*"), text("END___INIT_GRGEN"),
          text("___INIT_GRNOGEN"), text("TMP*"), text("END___INIT_GRNOGEN"),
          text("___COMP_INITART2"), text("a"), text("b"), text("c"), text("END___COMP_INITART"),
          text("___COMP_INITART0"), text("first"), text("END___COMP_INITART")};
}

// The standard drawing: two settings references (the last one counts; the first has the
// floor elevation 999 and the articles file FIRST), floor layers and slab lines of release 5.
inline Release5Dxf standardDrawing() {
  DataItems first = fixedSettingsItems();
  first[0] = real(999.0);
  first[5] = text("FIRST");
  Release5Dxf drawing;
  drawing.layer("TRLV2DWALLS$300_5").layer("TRLV2DWALLS$300").layer("WALLS_1");
  drawing.settingsInsert(join(first, {text("___COMP_INITART1"), text("from the first"), text("END___COMP_INITART")}));
  drawing.slabLine("SLAB1", xdata::kCovering, {text("3DFLOORSLAB"), real(25)});
  drawing.slabLine("SLAB2", xdata::kCovering, {text("3D"), real(25)});
  drawing.slabLine("SLAB3", xdata::kCovering, {text("3droof"), real(30)});
  drawing.settingsInsert(join(fixedSettingsItems(), standardSections()));
  return drawing;
}

}  // namespace trlv::release5::test
