// Reading the room model file and translating old model names.
#include "rooms/room_model_file.h"

#include <array>
#include <string_view>
#include <utility>

#include "core/text_helpers.h"

namespace trlv {
namespace {

// Turns the lines of a room model file into four block names and replaces superseded model names
// with current ones. The parser pairs each key with a pointer into its result, so one loop fills
// all four fields. The label doubles as the success flag: it comes back empty when the end line is
// missing.
struct OldModelName {
  const char* old;
  const char* current;
};

// Two rows map a name to itself and only change its letter case.
constexpr std::array<OldModelName, 19> kOldModelNames{{
    {"ATT_ETI1", "att_ec1"},     {"ATT_ETI2", "Att_el2"},    {"Att_eti3", "Att_ei3"},
    {"Att_eti4", "Att_ei4"},     {"Att_orto", "Att_tp4"},    {"Att_ret", "Att_e4"},
    {"Att_ret1", "Att_e41"},     {"Att_tab1", "Att_tab1"},   {"Att_tab1c", "Att_tpc1"},
    {"att_tab1i", "Att_ti1"},    {"att_tab1ic", "Att_tic1"}, {"att_tab2", "Att_tpc2"},
    {"att_tab2i", "Att_tic2"},   {"Att_tab3", "Att_tp3"},    {"Att_tab3c", "Att_tpc3"},
    {"Att_tab3i", "Att_ti3"},    {"Att_tab3ic", "Att_tic3"}, {"Att_tab5", "Att_tres"},
    {"Att_tabch", "Att_tabch"},
}};

}  // namespace

std::string firstWord(std::string_view text) {
  std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  text.remove_prefix(start);
  // With no blank after the word, find_first_of gives npos and substr takes the rest of the text.
  return std::string(text.substr(0, text.find_first_of(" \t")));
}

RoomModelBlocks parseRoomModelFile(const std::vector<std::string>& lines) {
  RoomModelBlocks blocks;
  const std::array<std::pair<std::string_view, std::string*>, 4> keys{{
      {"eti=", &blocks.label},
      {"tab=", &blocks.header},
      {"rec=", &blocks.row},
      {"tot=", &blocks.total},
  }};
  for (const std::string& line : lines) {
    // Only the first three letters are compared, so a line such as "ending" also stops the
    // reading.
    if (startsWithNoCase(line, "end")) return blocks;
    for (const auto& [key, name] : keys) {
      if (startsWithNoCase(line, key)) *name = firstWord(std::string_view(line).substr(key.size()));
    }
  }
  // The other three names stay as read; a caller has to test the label.
  blocks.label.clear();
  return blocks;
}

std::string mapOldRoomModelName(const std::string& name) {
  for (const OldModelName& row : kOldModelNames) {
    if (equalsNoCase(name, row.old)) return row.current;
  }
  return name;
}

}  // namespace trlv
